// A user at a SQL prompt does what the windows would not let him: the server asks his rights as the windows do.
#include "database/server_rules.h"
#include "hardship/documents.h"
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

using testing::AnyOf;
using testing::HasSubstr;

struct Attempt {
    std::string login;   ///< "viewer", or "clerk" with one right revoked
    std::string revoked; ///< "window:rights", or several separated by ";"
    std::string statement;
    std::string aimedAt; ///< a query of the value that the statement would change
    std::string refusal;
};

const std::string orderHeader = "select concat_ws(' ', ProjectID, Void_, TrNo, Printed) from DBA.PSTransHdr";
const std::string movementHeader =
    "select concat_ws(' ', TrManualRef, Void_, Posted, TrNo, Printed) from DBA.INTransHdr";
const std::string refurbishingHeader =
    "select concat_ws(' ', TrManualRef, TrNo, Printed) from DBA.MF_ToolsRefurbishHdr";

std::string linesOf(const std::string& table, const std::string& number)
{
    return "select string_agg(concat_ws(' ', l.*), ', ' order by LineNo) from DBA." + table + " l" + of(number);
}

const std::string batch = "select DBA.MF_PSCreatePTO(1, 'PLANT1', 'MFG', 3, current_date, 'PTO', 0, 'clerk', 3, "
                          "'WH1', 'LINE1')";
const std::string orderCount = "select count(*) from DBA.PSTransHdr";
const std::string quantityExceptions = "select count(*) from DBA.MF_QtyExceptionLog";
const std::string counters = "select string_agg(Prefix || LastNo, ' ' order by Prefix) from DBA.NumberCounter";
const std::string claims = "select count(*) from DBA.NumberClaim";
const std::string marks = "select count(*) from DBA.MF_PTOToProcess where Selected = 1";

const Attempt attempts[] = {
    // Each kind, by someone who may only open and preview
    {"viewer", "", "update DBA.PSTransHdr set ProjectID = 'P-100'" + of("PTO-03-0003"), orderHeader + of("PTO-03-0003"),
     "You do not have the right \"Change\" in TTransferOrder."},
    {"viewer", "", "delete from DBA.PSTransHdr" + of("PRO-03-0003"), orderHeader + of("PRO-03-0003"),
     "\"Delete\" in TReturnOrder"},
    {"viewer", "",
     "insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty) select SiteID, Sys, 9, 'SAW', 1, 1 "
     "from DBA.PSTransHdr" +
         of("TTO-03-0003"),
     linesOf("PSTransDtl", "TTO-03-0003"), "\"Insert\" in FTransferOrderTools"},
    {"viewer", "", "update DBA.PSTransDtl set QT = 2, Qty = 2" + of("TRO-03-0003"),
     linesOf("PSTransDtl", "TRO-03-0003"), "\"Insert\" or \"Change\" in FReturnOrderTools"},
    {"viewer", "",
     "insert into DBA.QZAdditionalRemarks select SiteID, Sys, 'PS', 2, 'Mine' from DBA.PSTransHdr" + of("PTO-03-0002"),
     "select count(*) from DBA.QZAdditionalRemarks", "\"Insert Remarks\" in FTransferOrder"},
    {"viewer", "", "update DBA.INTransDtl set Description = 'Mine'" + of("MTP-03-0002"),
     linesOf("INTransDtl", "MTP-03-0002"), "\"Insert\" or \"Change\" in FTransferMaterialtoProd"},
    {"viewer", "", callOn("MT-03-0001", "MF_UnPosting('PLANT1', document, 'IN')"), movementHeader + of("MT-03-0001"),
     "\"Post/Unpost\" in TTransferMaterialtoProd"},
    {"viewer", "", callOn("MRP-03-0002", "QZ_MarkPrinted('8000601', 'PLANT1', document)"),
     movementHeader + of("MRP-03-0002"), "\"Print\" or \"Reprint\" in TReturnMaterialtoWH"},
    {"viewer", "", "update DBA.INTransLot set QT = 1" + of("MRP-03-0002"), linesOf("INTransLot", "MRP-03-0002"),
     "\"Insert\" or \"Change\" in FReturnMaterialtoWH"},
    {"viewer", "", callOn("TTP-03-0002", "IN_Void('PLANT1', document, 'viewer')"), movementHeader + of("TTP-03-0002"),
     "\"Void\" in TTransferTools"},
    {"viewer", "", "delete from DBA.INTransDtl" + of("TRP-03-0002"), linesOf("INTransDtl", "TRP-03-0002"),
     "\"Delete\" in FReturnTool"},
    {"viewer", "", "update DBA.MF_ToolsRefurbishHdr set TrManualRef = 'Mine'" + of("RF-03-0002"),
     refurbishingHeader + of("RF-03-0002"), "\"Change\" in TToolsRefurbishing"},
    {"viewer", "", "delete from DBA.MF_ToolsRefurbishDtl" + of("RF-03-0001"),
     linesOf("MF_ToolsRefurbishDtl", "RF-03-0001"), "\"Delete\" in FToolsRefurbishing"},
    {"viewer", "", batch, orderCount, "\"Create Trf Order\" in TTransferOrder"},
    {"viewer", "", callOn("PTO-03-0005", "MF_LoopPDOPTOException('PLANT1', document, 'viewer', 'ok')"),
     quantityExceptions, "\"Qty Exception App.\" in FTransferOrder"},
    {"viewer", "", "select DBA.MF_OpenPTOSession()", "select count(*) from DBA.MF_PTOToProcess",
     "\"Access\" in CreateTrfOrd"},
    {"viewer", "", "select DBA.INGetNewTrNo('PTO', 3)", counters, "\"Insert\" or \"Change\" in TTransferOrder"},
    {"viewer", "", "select DBA.INGetNewTrNo('TRP', 3)", counters, "\"Insert\" or \"Change\" in TReturnTools"},
    {"viewer", "", "select DBA.GetNewMFNo('RF', 3)", counters, "\"Insert\" or \"Change\" in TToolsRefurbishing"},
    {"viewer", "",
     "do $$ begin for n in 1..300 loop call DBA.ClaimNumber('PTO-03-' || lpad(n::text, 4, '0')); end loop; end $$",
     claims, "\"Insert\" or \"Change\" in TTransferOrder"},
    {"viewer", "", "call DBA.ClaimNumber('MINE-1')", claims, "\"Insert\" or \"Change\" in TTransferOrder"},
    {"viewer", "", "update DBA.MF_PTOToProcess set Selected = 1", marks, "\"Access\" in CreateTrfOrd"},
    {"viewer", "", "delete from DBA.MF_PTOToProcess", marks, "\"Access\" in CreateTrfOrd"},

    // A clerk who lacks one right
    {"clerk", "TTransferOrder:Void", "update DBA.PSTransHdr set Void_ = 1" + of("PTO-03-0003"),
     orderHeader + of("PTO-03-0003"), "\"Void\" in TTransferOrder"},
    {"clerk", "FTransferOrder:WriteOff", "update DBA.PSTransDtl set WO_ = 1" + of("PTO-03-0001"),
     linesOf("PSTransDtl", "PTO-03-0001"), "\"WriteOff\" in FTransferOrder"},
    {"clerk", "FTransferOrderDtl:Delete Remarks", "delete from DBA.QZAdditionalRemarksDetail" + of("PTO-03-0002"),
     "select count(*) from DBA.QZAdditionalRemarksDetail", "\"Delete Remarks\" in FTransferOrderDtl"},
    {"clerk", "TReturnOrder:Approve|Insert|Change",
     "update DBA.PSTransHdrApproval set Approved = 1" + of("PRO-03-0003"),
     "select string_agg(Approved::text, ' ') from DBA.PSTransHdrApproval" + of("PRO-03-0003"),
     "\"Approve\" or \"Insert\" or \"Change\" in TReturnOrder"},
    {"clerk", "TReturnOrderTools:Delete", "delete from DBA.PSTransHdr" + of("TRO-03-0003"),
     orderHeader + of("TRO-03-0003"), "\"Delete\" in TReturnOrderTools"},
    {"clerk", "TTransferMaterialtoProd:Post/Unpost", callOn("MTP-03-0001", "IN_Post('PLANT1', document)"),
     movementHeader + of("MTP-03-0001"), "\"Post/Unpost\" in TTransferMaterialtoProd"},
    {"clerk", "TReturnMaterialtoWH:Void", callOn("MRP-03-0002", "IN_Void('PLANT1', document, 'clerk')"),
     movementHeader + of("MRP-03-0002"), "\"Void\" in TReturnMaterialtoWH"},
    {"clerk", "FTransferTool:Insert",
     "insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID) select SiteID, Sys, 9, 'GAUGE' from DBA.INTransHdr" +
         of("TTP-03-0002"),
     linesOf("INTransDtl", "TTP-03-0002"), "\"Insert\" in FTransferTool"},
    {"clerk", "TReturnTools:Change", "update DBA.INTransHdr set TrManualRef = 'Mine'" + of("TRP-03-0002"),
     movementHeader + of("TRP-03-0002"), "\"Change\" in TReturnTools"},
    {"clerk", "FToolsRefurbishing:Insert|Change", "update DBA.MF_ToolsRefurbishDtl set Life = 1" + of("RF-03-0002"),
     linesOf("MF_ToolsRefurbishDtl", "RF-03-0002"), "\"Insert\" or \"Change\" in FToolsRefurbishing"},
    {"clerk", "TToolsRefurbishing:Print|Reprint", callOn("RF-03-0002", "QZ_MarkPrinted('8001209', 'PLANT1', document)"),
     refurbishingHeader + of("RF-03-0002"), "\"Print\" or \"Reprint\" in TToolsRefurbishing"},
    {"clerk", "CreateTrfOrd:Access", batch, orderCount, "\"Access\" in CreateTrfOrd"},
    {"clerk", "FTransferOrder:Qty Exception App.",
     callOn("PTO-03-0005", "MF_ItemQtyPTOAppException('PLANT1', document, 'REQ-2001', 'clerk', 'ok')"),
     quantityExceptions, "\"Qty Exception App.\" in FTransferOrder"},
    {"clerk", "TReturnMaterialtoWH:Insert|Change", "select DBA.INGetNewTrNo('MRP', 3)", counters,
     "\"Insert\" or \"Change\" in TReturnMaterialtoWH"},
    {"clerk", "TToolsRefurbishing:Insert|Change", "select DBA.GetNewMFNo('RFH', 3)", counters,
     "\"Insert\" or \"Change\" in TToolsRefurbishing"},
    {"clerk", "TTransferMaterialtoProd:Insert|Change", "call DBA.ClaimNumber('MTP-03-0100')", claims,
     "\"Insert\" or \"Change\" in TTransferMaterialtoProd"},
    {"clerk", "TToolsRefurbishing:Insert|Change", "call DBA.ClaimNumber('RF-03-0100')", claims,
     "\"Insert\" or \"Change\" in TToolsRefurbishing"},

    // A line written as it was is stamped, which every action of the list does
    {"clerk", "TTransferOrder:Insert|Change|Delete",
     "update DBA.PSTransDtl set Changed_by = Changed_by" + of("PTO-03-0003"), linesOf("PSTransDtl", "PTO-03-0003"),
     "\"Insert\" or \"Change\" or \"Delete\" in TTransferOrder"},

    // A remark that leaves its document is taken from it
    {"clerk", "FTransferOrder:Change Remarks|Delete Remarks",
     "update DBA.QZAdditionalRemarks set App = 'IN' where App = 'PS' and Sys = " + keyOf("PTO-03-0002"),
     "select count(*) from DBA.QZAdditionalRemarks where App = 'PS'", "MT-03-0001 is posted"}, // of the same Sys
    {"clerk", "FTransferOrderDtl:Delete Remarks",
     "update DBA.QZAdditionalRemarksDetail set LineNo = 2 where App = 'PS' and Sys = " + keyOf("PTO-03-0002"),
     "select string_agg(LineNo::text, ' ') from DBA.QZAdditionalRemarksDetail where App = 'PS'",
     "\"Delete Remarks\" in FTransferOrderDtl"},

    {"clerk", "TTransferOrderTools:Insert", "update DBA.PSTransHdr set InvDiscChanged = 1" + of("PTO-03-0003"),
     "select InvDiscChanged from DBA.PSTransHdr" + of("PTO-03-0003"), "\"Insert\" in TTransferOrderTools"},
    {"clerk", "FTransferOrder:Delete;TTransferOrder:Delete",
     "update DBA.PSTransDtl set LineNo = 9" + of("PTO-03-0003") + " and LineNo = 1",
     linesOf("PSTransDtl", "PTO-03-0003"), "\"Delete\" in FTransferOrder"},

    // What no right of the clerk's allows
    {"clerk", "", callOn("PTO-03-0003", "Renumber('PS', 'PLANT1', document, 'MINE-1')"),
     orderHeader + of("PTO-03-0003"), "group CHANGENO without the right \"Restrict ChangeNo\" in TTransferOrder"},
    {"clerk", "", callOn("PTO-03-0004", "QZ_MarkPrinted('8000301', 'PLANT1', document)"),
     orderHeader + of("PTO-03-0004"), "may not be printed"},
    {"clerk", "", callOn("PTO-03-0005", "MF_LoopPDOPTOException('PLANT1', document, 'approver1', 'ok')"),
     quantityExceptions, "clerk cannot accept an exception in the name of approver1."},
    {"clerk", "",
     callOn("PTO-03-0005", "MF_ItemQtyPTOAppException('PLANT1', document, 'REQ-2001', 'supervisor', 'ok')"),
     quantityExceptions, "clerk cannot accept an exception in the name of supervisor."},
    {"clerk", "", "select DBA.INGetNewTrNo('ISS', 3)", counters, "belong to another module"},
    {"clerk", "", "select DBA.GetNewMFNo('MO', 3)", counters, "belong to another module"},
    {"clerk", "", "call DBA.ClaimNumber('ISS-03-0100')", claims, "belong to another module"},
    // A plain write of a final number is a renumbering too, but on the connection that made the document
    {"clerk", "", "update DBA.PSTransHdr set TrNo = 'MINE-1'" + of("PTO-03-0003"), orderHeader + of("PTO-03-0003"),
     "group CHANGENO without the right \"Restrict ChangeNo\" in TTransferOrder"},
    {"clerk", "", "update DBA.INTransHdr set TrNo = 'MINE-1'" + of("TRP-03-0002"), movementHeader + of("TRP-03-0002"),
     "in TReturnTools"},
    {"clerk", "", "update DBA.MF_ToolsRefurbishHdr set TrNo = 'MINE-1'" + of("RF-03-0002"),
     refurbishingHeader + of("RF-03-0002"), "in TToolsRefurbishing"},
};

class ServerRights : public ServerTest {
protected:
    /// "window:rights", or several separated by ";".
    void revoke(const std::string& revoked)
    {
        const auto end = revoked.find(';');
        const std::string one = revoked.substr(0, end);
        const auto colon = one.find(':');
        execute("call DBA.RevokeRights('clerk', $1, $2)", {one.substr(0, colon), one.substr(colon + 1)});
        if (end != std::string::npos)
            revoke(revoked.substr(end + 1));
    }
};

TEST_F(ServerRights, AreAskedOfEveryUserAsTheWindowsAskThem)
{
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.login + " without " + attempt.revoked + ": " + attempt.statement);
        if (!attempt.revoked.empty())
            revoke(attempt.revoked);
        const Value aimedAt = ask(attempt.aimedAt);
        const Value documents = ask(fingerprintOfDocuments);
        if (attempt.login == "viewer") {
            // Who may only look may write nothing at all, and is refused before his rights are asked. With a right
            // that governs one field elsewhere, he may write, and the server asks him the rights of each window.
            EXPECT_THAT(Prompt(database.as("viewer")).refusal(attempt.statement),
                        AnyOf(HasSubstr("permission denied"), HasSubstr(attempt.refusal)));
            execute("call DBA.GrantRights('viewer', 'FTransferOrder', 'TrDate')");
        }
        EXPECT_THAT(Prompt(database.as(attempt.login)).refusal(attempt.statement), HasSubstr(attempt.refusal));
        EXPECT_EQ(ask(attempt.aimedAt), aimedAt);
        EXPECT_EQ(ask(fingerprintOfDocuments), documents);
        execute("call DBA.GrantRights('clerk', '*', '*'); call DBA.RevokeRights('viewer', 'FTransferOrder', 'TrDate')");
    }
}

// The windows of movements keep no remarks, so a remark of a movement or of its lines is a change of the movement:
// asked as its list asks that, and refused once it is posted or void.
TEST_F(ServerRights, AskForAMovementsRemarksWhatTheyAskForTheMovement)
{
    const std::string remarks = "select md5(string_agg(r::text, ' ' order by r::text)) from "
                                "(select r::text from DBA.QZAdditionalRemarks r union all "
                                "select r::text from DBA.QZAdditionalRemarksDetail r) r";
    const std::string posted = ask("select " + keyOf("MT-03-0001")).asText(),
                      approved = ask("select " + keyOf("TTP-03-0001")).asText(),
                      voided = ask("select " + keyOf("TTP-03-0003")).asText();
    execute("call DBA.MF_UnPosting('PLANT1', " + posted + ", 'IN')");
    for (const std::string& movement : {posted, approved}) {
        execute("insert into DBA.QZAdditionalRemarks values ('PLANT1', " + movement + ", 'IN', 1, 'Kept')");
        execute("insert into DBA.QZAdditionalRemarksDetail values ('PLANT1', " + movement + ", 1, 'IN', 1, 'Kept')");
    }
    execute("call DBA.IN_Post('PLANT1', " + posted + ")");

    const struct {
        std::string revoked, statement, refusal;
    } attempts[] = {
        {"", "insert into DBA.QZAdditionalRemarks values ('PLANT1', " + posted + ", 'IN', 2, 'x')",
         "Document MT-03-0001 is posted and cannot be changed."},
        {"", "update DBA.QZAdditionalRemarks set Remarks = 'x' where App = 'IN' and Sys = " + posted, "is posted"},
        {"", "delete from DBA.QZAdditionalRemarksDetail where App = 'IN' and Sys = " + posted, "is posted"},
        {"", "insert into DBA.QZAdditionalRemarksDetail values ('PLANT1', " + voided + ", 1, 'IN', 1, 'x')",
         "Document TTP-03-0003 is void and cannot be changed."},
        {"TTransferTools:Change",
         "insert into DBA.QZAdditionalRemarks values ('PLANT1', " + approved + ", 'IN', 2, 'x')",
         "\"Change\" in TTransferTools"},
        {"TTransferTools:Change",
         "update DBA.QZAdditionalRemarksDetail set Remarks = 'x' where App = 'IN' and Sys = " + approved,
         "\"Change\" in TTransferTools"},
        {"TTransferTools:Change", "delete from DBA.QZAdditionalRemarks where App = 'IN' and Sys = " + approved,
         "\"Change\" in TTransferTools"},
    };
    for (const auto& [revoked, statement, refusal] : attempts) {
        SCOPED_TRACE(statement);
        if (!revoked.empty())
            revoke(revoked);
        const Value before = ask(remarks);
        EXPECT_THAT(Prompt(database.as("clerk")).refusal(statement), HasSubstr(refusal));
        EXPECT_EQ(ask(remarks), before);
        execute("call DBA.GrantRights('clerk', '*', '*')");
    }

    // One that may change the movement changes its remarks while it is open.
    Prompt(database.as("clerk"))
        .run("with done as (update DBA.QZAdditionalRemarksDetail set Remarks = 'Changed' "
             "where App = 'IN' and Sys = " +
             approved + " returning 1) select count(*) from done");
    EXPECT_EQ(table("select Remarks from DBA.QZAdditionalRemarksDetail where App = 'IN' and Sys = " + approved),
              "Changed");
}

// While it is being made, a document may still take another number: the forms draw one in place of one that was typed.
TEST_F(ServerRights, TheConnectionThatMadeADocumentMayStillChangeItsNumber)
{
    Prompt clerk(database.as("clerk"));
    const std::string sys = clerk.run("insert into DBA.PSTransHdr (SiteID, TrNo) values ('PLANT1', 'MINE-1') "
                                      "returning Sys");
    clerk.run("update DBA.PSTransHdr set TrNo = 'MINE-2' where Sys = $1 returning 1", {sys});
    EXPECT_THAT(Prompt(database.as("clerk")).refusal("update DBA.PSTransHdr set TrNo = 'MINE-3' where Sys = " + sys),
                HasSubstr("group CHANGENO"));
    execute("update DBA.QZUser set UserGroup = 'ChangeNo' where LoginID = 'clerk'");
    Prompt(database.as("clerk")).run("update DBA.PSTransHdr set TrNo = 'MINE-3' where Sys = $1 returning 1", {sys});
    EXPECT_EQ(ask("select TrNo from DBA.PSTransHdr where Sys = " + sys), "MINE-3");
}

// What the windows alone hold, as the READMEs say: each of these goes through at a SQL prompt.
TEST_F(ServerRights, LeaveToTheWindowsWhatTheReadmeSaysTheyAloneHold)
{
    execute("call DBA.RevokeRights('clerk', 'FTransferOrder', 'TrDate')");
    const std::string lineOutsideThePlan = "insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty, OrderNo) "
                                           "select SiteID, Sys, 9, 'MOTOR', 1, 1, 'MO-1001' from DBA.PSTransHdr" +
                                           of("PTO-03-0003");
    const struct {
        std::string login, statement, before;
    } passing[] = {
        {"clerk", "insert into DBA.PSTransHdr (SiteID, TrType) values ('PLANT1', 'PTOZ')"}, // a type of another's
        {"clerk", "insert into DBA.PSTransHdr (SiteID) values ('PLANT2')"},                 // a site not his
        {"clerk", "update DBA.PSTransHdr set EntityID = 'TRD'" + of("PTO-03-0003")},        // an entity not his
        {"clerk", "update DBA.PSTransHdr set TrDate = TrDate - 1" + of("PTO-03-0003")},     // a field's right
        {"clerk", lineOutsideThePlan},
        {"approver2", "update DBA.PSTransHdrApproval set Approved = 1" + of("PTOS-03-0001") + // out of sequence
                          " and ApproverID = 'approver2'"},
        {"clerk", "update DBA.PSTransHdr set TrManualRef = 'Late'" + of("PTO-03-0003"), // in a closed period
         "update DBA.QZPeriod set PeriodStatus = 2 where PeriodID = 3"},
    };
    for (const auto& [login, statement, before] : passing) {
        if (!before.empty())
            execute(before);
        Prompt user(database.as(login));
        EXPECT_EQ(user.run("with done as (" + statement + " returning 1) select count(*) from done"), "1") << statement;
    }
}

// What a prompt can still do with rights, as db/README.md says under "What remains".
TEST_F(ServerRights, LeaveWhatTheReadmeSaysRemains)
{
    const std::string sys = ask("select " + keyOf("PTO-03-0003")).asText();
    // The batch window's Access writes, and a member of the group CHANGENO renumbers whatever else he holds.
    execute("call DBA.GrantRights('viewer', '*', 'Access')");
    execute("update DBA.QZUser set UserGroup = 'ChangeNo' where LoginID = 'viewer'");
    Prompt(database.as("viewer")).run("call DBA.Renumber('PS', 'PLANT1', $1, 'MINE-1')", {sys});
    EXPECT_EQ(ask("select TrNo from DBA.PSTransHdr where Sys = " + sys), "MINE-1");

    // A window whose names are removed restricts nothing.
    execute("call DBA.RevokeRights('clerk', 'TTransferOrder', 'Void')");
    execute("delete from DBA.WindowRights where ProcedureName = 'TTransferOrder'");
    Prompt(database.as("clerk"))
        .run("with done as (update DBA.PSTransHdr set Void_ = 1 where Sys = $1 returning 1) "
             "select count(*) from done",
             {sys});
    EXPECT_EQ(ask("select Void_ from DBA.PSTransHdr where Sys = " + sys), 1);
}

using TheWindows = WindowTest;

// The server is the second lock: what it refuses, the windows have not even offered.
TEST_F(TheWindows, RefuseByTheirOwnRightsBeforeTheServerIsAsked)
{
    const Value documents = ask(fingerprintOfDocuments);
    Clerk viewer = signIn("viewer");
    Desk list = listAt(viewer, transferOrders, "PTO-03-0003").key(Key::insert).key(Key::remove).alt('v');
    EXPECT_FALSE(list.hasMessage());
    EXPECT_FALSE(formOf(viewer, returnOrders, "PRO-03-0003").isEnabled("Approve")) << "a form opened to view";

    execute("call DBA.RevokeRights('clerk', 'TReturnMaterialtoWH', 'Post/Unpost')");
    EXPECT_FALSE(listAt(clerk, materialReturns, "MRP-03-0001").alt('p').hasMessage());

    execute("call DBA.RevokeRights('clerk', 'FTransferOrder', 'Access')");
    EXPECT_EQ(listAt(clerk, transferOrders, "PTO-03-0003").key(Key::insert).message().caption, "AccessRestricted");
    EXPECT_EQ(ask(fingerprintOfDocuments), documents);
}

} // namespace
} // namespace qarvo
