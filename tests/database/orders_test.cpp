/*
 * Checks the rules that the database itself enforces on stored orders. The tests send SQL through
 * user sessions such as clerk and approver1 and compare the server's answer or refusal, while
 * execute prepares data or damages it on purpose. An order is addressed by its Sys, which is
 * passed around as text. The rules cover an order from its first number through approval, voiding
 * and printing to its deletion, and the audit at the end looks for data that got past them.
 */
#include "database/server_rules.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

class StoredOrders : public ServerRules {
protected:
    std::string lines(const std::string& sys)
    {
        return table("select LineNo, ItemID, Qty, UnitID, LocationID from DBA.PSTransDtl where Sys = $1 order by 1",
                     {sys});
    }
};

TEST_F(StoredOrders, NumbersAreProvisionalThenUniqueAndSkipThoseInUse)
{
    const auto sys = clerk.run("insert into DBA.PSTransHdr (SiteID) values ('PLANT1') returning Sys");
    // Until a real number is given, the order carries a colon and its Sys, which needs no counter.
    EXPECT_EQ(header(sys, "TrNo"), ":" + sys);

    const std::string renumber = "update DBA.PSTransHdr set TrNo = $2 where Sys = $1";
    EXPECT_EQ(clerk.refusal(renumber, {sys, "TRO-03-0001"}), "Transaction No already exists");
    // MO-1001 is a production order, so the check reaches beyond the order table itself.
    EXPECT_EQ(clerk.refusal(renumber, {sys, "MO-1001"}), "Transaction No already exists");

    // A number given by hand counts as well: 0001 is taken, so the next one is 0002.
    clerk.run(renumber, {sys, "PTOT-04-0001"});
    EXPECT_EQ(clerk.run("select DBA.INGetNewTrNo('PTOT', 4)"), "PTOT-04-0002");
    execute("update DBA.NumberCounter set LastNo = 9999 where Prefix = 'PTOT-04-'");
    // Past 9999 the number grows to five digits instead of starting over.
    EXPECT_EQ(clerk.run("select DBA.INGetNewTrNo('PTOT', 4)"), "PTOT-04-10000");
    EXPECT_THAT(clerk.refusal("select DBA.INGetNewTrNo('', 4)"), HasSubstr("no transaction type"));
}

TEST_F(StoredOrders, TwoClerksGetDifferentLineNumbersAndACancelledLineLeavesNothing)
{
    const auto sys = order("PTO-03-0003");
    const std::string next = "select DBA.NextOrderLineNo('PLANT1', $1)";

    EXPECT_EQ(clerk.run(next, {sys}), "3");
    clerk.run("insert into DBA.QZAdditionalRemarksDetail values ('PLANT1', $1, 3, 'PS', 1, 'Never stored')", {sys});
    // Asking again without having saved the line gives the same 3 and clears the remark stored
    // under it.
    EXPECT_EQ(clerk.run(next, {sys}), "3");
    EXPECT_EQ(table("select Remarks from DBA.QZAdditionalRemarksDetail where Sys = $1", {sys}), "");

    EXPECT_EQ(approver1.run(next, {sys}), "4");
    EXPECT_EQ(approver1.run(next, {sys}), "4");
    // The clerk's 3 was never saved, but approver1 has been given 4 since, so the clerk moves on
    // to 5 and does not get 3 back.
    EXPECT_EQ(clerk.run(next, {sys}), "5");
}

TEST_F(StoredOrders, TheTotalHasARowExactlyWhileThereAreLines)
{
    const auto sys = newOrder();
    const auto total = [&] { return table("select ApprovalAmount from DBA.vSumSOTransDtl where Sys = $1", {sys}); };
    EXPECT_EQ(total(), "");
    addLine(sys, "BOLT", 0);
    // A line of quantity 0 still gives a row with 0, unlike the empty result of an order without
    // lines.
    EXPECT_EQ(total(), "0");
    addLine(sys, "MOTOR", 2);
    clerk.run("update DBA.PSTransDtl set QT = 1, Qty = 12 where Sys = $1 and ItemID = 'BOLT'", {sys});
    EXPECT_EQ(total(), "806");
    clerk.run("delete from DBA.PSTransDtl where Sys = $1", {sys});
    EXPECT_EQ(total(), "");
}

TEST_F(StoredOrders, AnApprovedOrderTakesOnlyStampsExtraFieldsAndWriteOffs)
{
    const auto sys = order("PTO-03-0001");
    // The where clause is appended to each statement below, so an entry must not bring its own.
    for (const std::string change :
         {"update DBA.PSTransDtl set Qty = 99", "update DBA.PSTransDtl set Description = 'Other'",
          "update DBA.PSTransDtl set WO_ = 2", "delete from DBA.PSTransDtl", "update DBA.PSTransHdr set Void_ = 1",
          "update DBA.PSTransHdr set TrNo = 'OTHER'", "update DBA.PSTransHdr set DestinationLocID = 'LINE2'",
          "delete from DBA.PSTransHdr"})
        EXPECT_NE(clerk.refusal(change + " where Sys = $1", {sys}), "") << change;

    clerk.run("update DBA.PSTransDtl set Changed_by = 'somebody', String2 = 'A', Numeric1 = 2, WO_ = 1 where Sys = $1",
              {sys});
    // The changes let through must not withdraw the approval.
    EXPECT_EQ(header(sys, "Approved"), "1");
    EXPECT_EQ(clerk.refusal("update DBA.PSTransDtl set WO_ = 0 where Sys = $1", {sys}),
              "Written off records can not be restored.");
}

TEST_F(StoredOrders, AVoidOrderStaysAsItIsButCanBeDeleted)
{
    const auto sys = order("PTO-03-0004");
    EXPECT_THAT(clerk.refusal("update DBA.PSTransHdr set Void_ = 0 where Sys = $1", {sys}), HasSubstr("is void"));
    EXPECT_THAT(clerk.refusal("update DBA.PSTransDtl set QT = 1 where Sys = $1", {sys}), HasSubstr("is void"));
    clerk.run("delete from DBA.PSTransDtl where Sys = $1", {sys});
    clerk.run("delete from DBA.PSTransHdr where Sys = $1", {sys});
}

TEST_F(StoredOrders, DeletingTakesRemarksAndApproversAlong)
{
    const auto sys = order("PTOP-03-0001");
    addLine(sys, "NUT", 1);
    clerk.run("select DBA.NextOrderLineNo('PLANT1', $1)", {sys});
    clerk.run("insert into DBA.QZAdditionalRemarks values ('PLANT1', $1, 'PS', 1, 'On the order')", {sys});
    clerk.run("insert into DBA.QZAdditionalRemarksDetail select 'PLANT1', $1, n, 'PS', 1 from generate_series(1, 3) n",
              {sys});
    const std::string remarkedLines = "select LineNo from DBA.QZAdditionalRemarksDetail where Sys = $1 order by 1";

    clerk.run("delete from DBA.PSTransDtl where Sys = $1 and LineNo = 2", {sys});
    EXPECT_EQ(table(remarkedLines, {sys}), "1, 3");
    clerk.run("delete from DBA.PSTransHdr where Sys = $1", {sys});
    EXPECT_EQ(table(remarkedLines, {sys}), "");
    EXPECT_EQ(table("select ApproverID from DBA.PSTransHdrApproval where Sys = $1", {sys}), "");
}

TEST_F(StoredOrders, AKitAppendsItsToolsAndAnUnknownKitNothing)
{
    const auto sys = order("TTO-03-0003");
    // An empty or unknown kit adds no line, so the numbering below has no gaps.
    for (const char* kit : {"", "NO-SUCH-KIT", "KIT-NEW", "KIT-CUT"})
        clerk.run("call DBA.MF_DownloadToolKit('PLANT1', $1, $2)", {sys, kit});
    EXPECT_EQ(lines(sys), "1 GAUGE 1 EA CELL2, 2 DRILL 2 EA CELL2, 3 SAW 1 EA CELL2");
    EXPECT_THAT(clerk.refusal("call DBA.MF_DownloadToolKit('PLANT1', $1, 'KIT-CUT')", {order("TTO-03-0001")}),
                HasSubstr("is approved"));
}

TEST_F(StoredOrders, ARequestFillsAnEmptyOrderWithWhatIsStillToBeOrdered)
{
    const auto earlier = newOrder();
    addLine(earlier, "BOLT", 48);
    addLine(earlier, "NUT", 40);
    // This reference ties the earlier order to the request. Its 48 bolts use up what was
    // requested, so no bolts follow below, and its 40 nuts leave 8 of 48.
    clerk.run("update DBA.PSTransHdr set TrManualRef2 = 'REQ-2001' where Sys = $1", {earlier});

    const auto sys = newOrder();
    for (const char* request : {"NO-SUCH", "REQ-2003", "REQ-2001", "REQ-2002"})
        clerk.run("call DBA.MF_TrfProOrd_AutoDload($1, 'PLANT1', $2, 3, 50, 'LINE2')", {request, sys});
    EXPECT_EQ(lines(sys), "1 NUT 8 EA LINE2, 2 STEEL 20 KG LINE2");
}

TEST_F(StoredOrders, PrintingGoesByTheReportIdentifierWhateverSectionIsPassed)
{
    const std::string permitted = "select DBA.QZ_PermissionReportID($1, $2, 'PS', 2)";
    EXPECT_EQ(clerk.run(permitted, {"8001209", "RF-03-0002"}), "2");
    EXPECT_EQ(clerk.run(permitted, {"8000301", "RF-03-0002"}), "0");
    EXPECT_EQ(clerk.run(permitted, {"8000301", "PTO-03-0004"}), "0") << "void";

    // All marks are cleared first, so the one row found afterwards was marked by the call.
    execute("update DBA.MF_ToolsRefurbishHdr set Printed = 0");
    const auto sys = order("PTO-03-0001");
    clerk.run("call DBA.QZ_MarkPrinted('8001209', 'PLANT1', $1)", {sys});
    // The Sys passed is that of an order, yet the refurbishing row with the same Sys is marked:
    // the report identifier decides on the table.
    EXPECT_EQ(table("select Sys from DBA.MF_ToolsRefurbishHdr where Printed = 1"), sys);
    EXPECT_EQ(header(sys, "Printed"), "0");
}

TEST_F(StoredOrders, TheAuditFindsWhatWasChangedBehindTheRules)
{
    // One entry sets session_replication_role to replica, under which PostgreSQL does not fire
    // ordinary triggers, so its remark gets past them; set local ends with the transaction.
    for (const std::string damage :
         {"update DBA.PSTransHdr set NetAmt = 1 where TrNo = 'PTO-03-0003'",
          "update DBA.PSTransHdr set Approved = 1 where TrNo = 'PTO-03-0003'",
          "update DBA.MF_OrderHdr set TrNo = 'PTO-03-0003' where TrNo = 'MO-1006'",
          "delete from DBA.PSTransHdrApproval where ApproverNo = 2",
          "set local session_replication_role = replica; "
          "insert into DBA.QZAdditionalRemarksDetail values ('PLANT1', 1, 7, 'PS', 1)",
          "update DBA.MF_ToolsRefurbishHdr set TrNo = 'RF-03-0001'", "update DBA.MF_ToolDtl set RefurbNo = 0"}) {
        // Each damage is rolled back before the next, so a finding cannot stem from an earlier
        // entry. EXPECT_NE lets the loop reach the rollback even after a failure.
        execute("begin; " + damage);
        EXPECT_NE(table("select * from DBA.Audit"), "") << damage;
        execute("rollback");
    }
}

} // namespace
} // namespace qarvo
