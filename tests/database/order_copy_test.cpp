/*
 * Checks how the open lines of an approved order are copied into a stock movement, and when the
 * order counts as outstanding. A movement is opened with the order's number and MF_CopyPTO2MT then
 * fills it; the tests read the lines it made, the sums per order line and the view of outstanding
 * orders. Voiding, erasing and writing off change what is left, so the steps within a test build
 * on each other.
 */
#include "database/storekeeper.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

struct OrderCopy : StockTest {
    /// The approved order "BIG", with lines of (item, QT, unit, Qty). Timber is 2 by 0.5 by 0.5.
    void approveOrder(const std::string& lines)
    {
        const int order = ask("insert into DBA.PSTransHdr (SiteID, EntityID, PeriodID, TrType, TrNo) "
                              "values ('PLANT1', 'MFG', 3, 'PTO', 'BIG') returning Sys")
                              .asInt();
        // The star supplies item, QT, unit and Qty in that order, so a tuple must have exactly
        // these four. The fixed measures give 2 x 0.5 x 0.5 = 0.5 per piece, which is why 30 PC of
        // timber go with a Qty of 15.
        execute("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, Length_, Width_, Height, ItemID, QT, UnitID, Qty) "
                "select 'PLANT1', $1, row_number() over (), 2, 0.5, 0.5, * from (values " +
                    lines + ") l",
                {order});
        // The approval rows must exist before the update can approve them; without them it would
        // change nothing.
        execute("call DBA.PSCreate_PSTransHdr_Approval('PLANT1', $1, 'PTO', 0)", {order});
        execute("update DBA.PSTransHdrApproval set Approved = 1 where Sys = $1", {order});
    }

    int copied(const std::string& order, const std::string& from, const std::string& to)
    {
        const int transfer = clerk.open("MT", order, from, to);
        EXPECT_EQ(clerk.call("MF_CopyPTO2MT", transfer, "'" + order + "'"), accepted);
        return transfer;
    }

    bool isOutstanding(const std::string& order)
    {
        return rows("select from DBA.vPTO_Outstanding join DBA.PSTransHdr using (SiteID, Sys) where TrNo = $1", {order})
                   .count() == 1;
    }
};

TEST_F(OrderCopy, AnOrderIsOutstandingUntilEveryLineHasMovedOrIsWrittenOff)
{
    const std::string moved = "select QT, Qty from DBA.vSumPS_IN where OrderNo = 'PTO-03-0001' order by OrderLineNo";
    const int first = clerk.open("MT", "PTO-03-0001", "WH1", "LINE1");
    ASSERT_EQ(clerk.add(first, {"NUT", "6", orderLine("PTO-03-0001", "NUT")}), accepted);
    // Six nuts are half a box of 12, so 1.5 boxes or 18 pieces are left for the copy below.
    EXPECT_EQ(table(moved), "0.5 6");

    const int rest = copied("PTO-03-0001", "WH1", "LINE1");
    EXPECT_EQ(linesOf(rest, "LineNo, ItemID, QT, UnitID, Qty, OrderNo"),
              "1 BOLT 24 EA 24 PTO-03-0001, 3 NUT 1.5 BOX 18 PTO-03-0001");
    EXPECT_EQ(table(moved), "24 24, 2 24");
    EXPECT_FALSE(isOutstanding("PTO-03-0001"));
    EXPECT_EQ(linesOf(copied("PTO-03-0001", "WH1", "LINE1"), "LineNo"), "");

    ASSERT_EQ(clerk.voidMovement(first), accepted);
    EXPECT_TRUE(isOutstanding("PTO-03-0001"));
    // Copying again into a movement that already has lines adds no second set.
    ASSERT_EQ(clerk.call("MF_CopyPTO2MT", rest, "'PTO-03-0001'"), accepted);
    EXPECT_EQ(linesOf(rest, "LineNo"), "1, 3");

    ASSERT_EQ(clerk.refusal("update DBA.PSTransDtl l set WO_ = 1 from DBA.PSTransHdr o "
                            "where o.Sys = l.Sys and o.TrNo = 'PTO-03-0001' and l.ItemID = 'NUT'"),
              accepted);
    EXPECT_FALSE(isOutstanding("PTO-03-0001"));
    ASSERT_EQ(clerk.erase(rest), accepted);
    EXPECT_EQ(linesOf(copied("PTO-03-0001", "WH1", "LINE1"), "ItemID"), "BOLT");
}

TEST_F(OrderCopy, AnOrderWithNothingLeftIsOutstandingAgainWithANewLine)
{
    const std::string ofTheOrder = " where Sys = (select Sys from DBA.PSTransHdr where TrNo = 'PTO-03-0001')";
    const int transfer = copied("PTO-03-0001", "WH1", "LINE1");
    execute("update DBA.PSTransDtl set WO_ = 1" + ofTheOrder);
    ASSERT_EQ(clerk.erase(transfer), accepted);

    execute("update DBA.PSTransHdrApproval set Approved = 0" + ofTheOrder);
    execute("insert into DBA.PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty) "
            "select SiteID, Sys, 9, 'RIVET', 1, 1 from DBA.PSTransHdr" +
            ofTheOrder);
    execute("update DBA.PSTransHdrApproval set Approved = 1" + ofTheOrder);
    EXPECT_TRUE(isOutstanding("PTO-03-0001"));
}

TEST_F(OrderCopy, EachLineTakesWhatItsLocationsAllow)
{
    approveOrder("('BOLT', 3, 'EA', 3), ('BOLT', 1, 'BOX', 12), ('PAINT', 2, 'CAN', 10), ('TIMBER', 30, 'PC', 15)");
    // From WH1 timber stops at 24 PC, which is 12 at 0.5 each. WH2 gives 10 bolts in all: 3, then
    // 7 single ones in place of a box of 12. WHNEG gives everything ordered and sets Minus_ on
    // three lines. Paint stays at 0 L where an end keeps lots, because its lots make up the
    // quantity.
    const struct {
        const char* from;
        const char* to;
        const char* lines;
    } routes[] = {
        {"WH1", "LINE1", "3 EA 3 0, 1 BOX 12 0, 2 CAN 10 0, 24 PC 12 0"},
        {"WH2", "LINE1", "3 EA 3 0, 7 EA 7 0, 0 CAN 0 0, 0 PC 0 0"},
        {"WHNEG", "LINE1", "3 EA 3 0, 1 BOX 12 1, 2 CAN 10 1, 30 PC 15 1"},
        {"WHLOT", "LINE1", "0 EA 0 0, 0 BOX 0 0, 0 L 0 0, 0 PC 0 0"},
        {"WH1", "CELL1", "3 EA 3 0, 1 BOX 12 0, 0 L 0 0, 24 PC 12 0"},
    };
    for (const auto& route : routes) {
        const int transfer = copied("BIG", route.from, route.to);
        EXPECT_EQ(linesOf(transfer, "QT, UnitID, Qty, Minus_"), route.lines) << route.from << " to " << route.to;
        // Erasing gives back the stock and the order's open quantities, so the next route starts
        // from the same state.
        ASSERT_EQ(clerk.erase(transfer), accepted);
    }
}

TEST_F(OrderCopy, ACopiedLineFeedsThePlanOfItsOrderLine)
{
    // The key of the plan row is expected in InvDiscAmt, which is how the copied line refers to
    // its plan.
    const int plan = plannedMaterial("MO-1002", "NUT");
    EXPECT_EQ(linesOf(copied("PTO-03-0002", "WH1", "LINE1"), "Description, Qty, UsePlanItem, InvDiscAmt"),
              "Hex nut M8 60 1 " + std::to_string(plan));
    EXPECT_EQ(table("select Qty_Transferred from DBA.MF_OrderDtlMat where PKSys = $1", {plan}), "144");
}

TEST_F(OrderCopy, OnlyAnApprovedOrderOfTheSameKindIsCopied)
{
    const std::pair<std::string, const char*> orders[] = {
        {"PRO-03-0001", "another kind"}, {"TTO-03-0001", "another kind"}, {"UNKNOWN", "no approved order"}};
    for (const auto& [order, refusal] : orders)
        EXPECT_THAT(clerk.call("MF_CopyPTO2MT", clerk.open("MT", order, "WH1", "LINE1"), "'" + order + "'"),
                    HasSubstr(refusal));

    // The same procedure serves a return: an MR movement takes the PRO order that an MT movement
    // was refused above.
    const int back = clerk.open("MR", "PRO-03-0001", "LINE1", "WH1");
    ASSERT_EQ(clerk.call("MF_CopyPTO2MT", back, "'PRO-03-0001'"), accepted);
    EXPECT_EQ(stock("BOLT", "WH1"), "1010");
}

} // namespace
} // namespace qarvo
