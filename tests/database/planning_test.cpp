/*
 * Checks how orders are measured against production plans and requests, and how a batch turns
 * marked materials into orders. The plan tests give two values in one string: the count of items
 * outside the plan, and 1 or 0 for whether the quantities fit. A batch needs its steps in order: a
 * session is opened, materials are offered to it, some are marked, and the create statement then
 * makes orders from that session. The session number keeps the choices of two planners apart.
 */
#include "database/server_rules.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

class Planning : public ServerRules {
protected:
    /// The number of items outside the production orders' plans, and whether the quantities keep within them.
    std::string planTests(const std::string& sys)
    {
        return table("select DBA.MF_ItemInPlanbyPDOPTO('PLANT1', $1), DBA.MF_PassPDOPTOQtyException('PLANT1', $1)",
                     {sys});
    }

    /// Opens a batch, has the whole period's materials offered and marks those of the given production orders.
    static std::string mark(Prompt& planner, const std::string& productionOrders)
    {
        std::string session = planner.run("select DBA.MF_OpenPTOSession()");
        planner.run("select DBA.MF_PTOToProcess('PLANT1', 'MFG', PeriodStart, PeriodEnd, 'MO', 'RW', 'WC-10', 'WC-20', "
                    "session_user) from DBA.QZPeriod where PeriodID = 3");
        // The list is bound as a PostgreSQL array literal, so it needs its braces, as in
        // {MO-1001,RW-1009}.
        planner.run("update DBA.MF_PTOToProcess set Selected = 1 where SessionID = $1 and PDO = any ($2)",
                    {session, productionOrders});
        return session;
    }

    std::string offered(const std::string& session)
    {
        return table("select PDO, ItemID, Qty from DBA.MF_PTOToProcess where SessionID = $1 order by 1, 2", {session});
    }

    std::string batchLines()
    {
        return table("select TrNo, OrderNo, OrderLineNo, ItemID, Qty from DBA.PSTransHdr join DBA.PSTransDtl "
                     "using (SiteID, Sys) where TrType = 'PTOT' order by TrNo, LineNo");
    }

    // $1 is the session and $3 the production location. With $2 at 1 quantities are rounded up to
    // whole numbers, so 12.5 of cable becomes 13; with 0 they stay as they are.
    const std::string create = "select DBA.MF_PSCreatePTO($1, 'PLANT1', 'MFG', 3, current_date, 'PTOT', $2, "
                               "session_user, 103, 'WH1', $3)";
};

TEST_F(Planning, UnitsConvertByOneRule)
{
    struct Case {
        const char *set, *from, *to, *quantity, *expected;
    };
    // A box is 12 pieces and a carton 12 boxes, so one piece is 1/12 or 0.0833 of a box at four
    // decimals. Equal units convert without a set, but a blank or unrelated unit gives 0 and no
    // error.
    for (const Case& each :
         {Case{"COUNT", "BOX", "EA", "2", "24"}, Case{"COUNT", "EA", "BOX", "1", "0.0833"},
          Case{"COUNT", "CTN", "BOX", "0.5", "6"}, Case{"", "EA", "EA", "7", "7"}, Case{"COUNT", "", "", "7", "0"},
          Case{"COUNT", "EA", "", "7", "0"}, Case{"COUNT", "EA", "KG", "7", "0"}})
        EXPECT_EQ(clerk.run("select DBA.Unit_Conv($1, $2, $3, $4)", {each.set, each.from, each.to, each.quantity}),
                  each.expected)
            << each.from << " to " << each.to;
}

TEST_F(Planning, BlockedAndInconvertibleSubstitutesAreNotOffered)
{
    // WIRE and the item itself are entered as substitutes of BOLT, yet neither may be offered.
    execute("insert into DBA.INSubstitute values ('BOLT', 'WIRE'), ('BOLT', 'BOLT')");
    EXPECT_EQ(table("select ItemID from DBA.INItem where DBA.MF_SubItemFilter('BOLT', ItemID) = 1 order by 1"),
              "BOLT-SS, BOLT-ZN, RIVET");
}

TEST_F(Planning, AnOrderIsHeldAgainstItsProductionOrdersAndWhatIsApprovedForThem)
{
    // The draft is not approved and must not count: its 100 bolts, the 120 approved and the 120
    // below would exceed the 240 planned.
    const auto draft = newOrder();
    addLine(draft, "BOLT", 100, "MO-1002");

    const auto sys = newOrder();
    // A line without a production order has no plan to be held against, so both tests pass it.
    addLine(sys, "MOTOR", 5);
    EXPECT_EQ(planTests(sys), "0 1");
    addLine(sys, "BOLT", 120, "MO-1002");
    addLine(sys, "NUT", 120, "MO-1001");
    EXPECT_EQ(planTests(sys), "0 1") << "240 bolts are planned and 120 approved; the nuts are planned as 10 boxes";
    addLine(sys, "WASHER", 3, "MO-1002");
    EXPECT_EQ(planTests(sys), "1 1");
    // One bolt more makes 120 + 120 + 1 = 241 against 240, which turns the second value to 0.
    addLine(sys, "BOLT", 1, "MO-1002");
    EXPECT_EQ(planTests(sys), "1 0");

    clerk.run("call DBA.MF_LoopPDOPTOException('PLANT1', $1, 'clerk', 'Scrap')", {sys});
    EXPECT_EQ(table("select LoginID, PlanNo, ItemID, QtyPlanned, QtyOrdered, Reason from DBA.MF_QtyExceptionLog "
                    "order by ItemID"),
              "clerk MO-1002 BOLT 240 241 Scrap, clerk MO-1002 WASHER 0 3 Scrap");
}

// The form logs with every signature once the exception is ticked, whoever signs.
TEST_F(Planning, AnOrderWithinItsPlanLogsNoExceptionAndAsksNoRightForIt)
{
    execute("call DBA.RevokeRights('clerk', 'FTransferOrder', 'Qty Exception App.')");
    const auto sys = newOrder();
    // With the 120 already approved this makes 220 of the 240 planned.
    addLine(sys, "BOLT", 100, "MO-1002");
    EXPECT_EQ(clerk.refusal("call DBA.MF_LoopPDOPTOException('PLANT1', $1, 'clerk', 'Scrap')", {sys}), "");
    EXPECT_EQ(table("select count(*) from DBA.MF_QtyExceptionLog"), "0");
}

TEST_F(Planning, AnOrderIsHeldAgainstItsRequest)
{
    const auto sys = newOrder();
    const std::string requestTests = "select DBA.MF_ItemInPlanbyPDR('PLANT1', $1, 'REQ-2001'), "
                                     "DBA.MF_QtyPTOAppException('PLANT1', $1, 'REQ-2001')";
    addLine(sys, "BOLT", 48);
    EXPECT_EQ(table(requestTests, {sys}), "0 1");
    // Lines of the same item are added up: 48 and 1 make 49, one more than requested.
    addLine(sys, "BOLT", 1);
    addLine(sys, "MOTOR", 1);
    EXPECT_EQ(table(requestTests, {sys}), "1 0");

    clerk.run("call DBA.MF_ItemQtyPTOAppException('PLANT1', $1, 'REQ-2001', 'clerk', 'Scrap')", {sys});
    EXPECT_EQ(table("select PlanNo, ItemID, QtyOrdered from DBA.MF_QtyExceptionLog order by ItemID"),
              "REQ-2001 BOLT 49, REQ-2001 MOTOR 1");
}

TEST_F(Planning, VoidedAndWrittenOffQuantitiesCanBeOrderedAgain)
{
    const auto sys = newOrder();
    addLine(sys, "BOLT", 100, "MO-1001");
    // 200 nuts against 120 planned leave 0 outstanding, not -80.
    addLine(sys, "NUT", 200, "MO-1001");
    const std::string outstanding = "select QtyOutstanding from DBA.vMFO2PTO_Outstanding "
                                    "where TrNo = 'MO-1001' and OperNo = 10 order by ItemID";
    EXPECT_EQ(table(outstanding), "20, 0");
    clerk.run("update DBA.PSTransDtl set WO_ = 1 where Sys = $1 and ItemID = 'BOLT'", {sys});
    EXPECT_EQ(table(outstanding), "120, 0");
    clerk.run("update DBA.PSTransHdr set Void_ = 1 where Sys = $1", {sys});
    EXPECT_EQ(table(outstanding), "120, 120");
}

TEST_F(Planning, ABatchMakesCompleteOrdersOfWhatIsMarked)
{
    const auto session = mark(clerk, "{MO-1001,RW-1009}");
    EXPECT_EQ(offered(session), "MO-1001 BOLT 120, MO-1001 NUT 120, MO-1001 STEEL 50.5, MO-1002 BOLT 120, "
                                "MO-1002 NUT 120, MO-1003 PAINT 10, MO-1003 RESIN 15, MO-1004 RESIN 30, "
                                "RW-1009 CABLE 12.5, RW-1009 MOTOR 2");

    EXPECT_THAT(clerk.refusal(create, {session, 1, "WH2"}), HasSubstr("production location"));
    EXPECT_EQ(clerk.run(create, {session, 1, "LINE1"}), "2");
    EXPECT_EQ(batchLines(), "PTOT-03-0001 MO-1001 10 BOLT 120, PTOT-03-0001 MO-1001 10 NUT 120, "
                            "PTOT-03-0001 MO-1001 20 STEEL 51, "
                            "PTOT-03-0002 RW-1009 10 MOTOR 2, PTOT-03-0002 RW-1009 20 CABLE 13");

    const auto sys = order("PTOT-03-0002");
    // This can approve the order only because the batch also made its approval rows; without them
    // the update would touch nothing.
    clerk.run("update DBA.PSTransHdrApproval set Approved = 1 where Sys = $1", {sys});
    EXPECT_EQ(header(sys, "Approved"), "1");
}

TEST_F(Planning, TwoPlannersNeverOrderTheSameQuantityTwice)
{
    // Both sessions are offered RW-1009 before either makes an order, so the second choice is out
    // of date by the time it is used.
    const auto first = mark(clerk, "{RW-1009}");
    const auto second = mark(approver1, "{MO-1004,RW-1009}");
    EXPECT_NE(first, second);

    // The open transaction keeps the first planner's order uncommitted when the second starts. The
    // second then makes one order, for MO-1004 alone, as RW-1009 is already taken.
    clerk.run("begin");
    clerk.run(create, {first, 0, "LINE2"});
    EXPECT_EQ(afterWaitingFor(clerk, [&] { return approver1.run(create, {second, 0, "LINE2"}); }), "1");
    EXPECT_EQ(batchLines(), "PTOT-03-0001 RW-1009 10 MOTOR 2, PTOT-03-0001 RW-1009 20 CABLE 12.5, "
                            "PTOT-03-0002 MO-1004 10 RESIN 30");
}

} // namespace
} // namespace qarvo
