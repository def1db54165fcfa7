/*
 * Runs numbered tools through transfers and returns on a test database. A test opens a movement as
 * the clerk, puts one unit on a line by its tool number, and reads back where the unit lies, what
 * the line or lot rows say, or which refusal came. Steps within a test build on each other: a
 * return finds a unit because a transfer brought it there.
 */
#include "database/storekeeper.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

struct ToolUnits : StockTest {
    // The quantity stays at its default of 1, because a line carries one whole unit. A planKey of
    // 0 names no planned tool.
    static LineEntry unit(const std::string& tool, const std::string& number, int planKey = 0)
    {
        return {.item = tool, .source = 10, .planKey = planKey, .toolNo = number};
    }

    std::string lotsOf(int movement)
    {
        return table("select LineNo, ItemID, LotID, QT from DBA.INTransLot where Sys = $1 order by LineNo", {movement});
    }
};

TEST_F(ToolUnits, AUnitMovesWithItsLineAlsoWhereNoLotsAreKept)
{
    const int transfer = clerk.open("TTP", "MO-1001", "TOOLCRIB", "LINENEG");
    ASSERT_EQ(clerk.add(transfer, unit("DRILL", "001")), accepted);
    EXPECT_EQ(whereIs("DRILL", "001"), "LINENEG 1");
    EXPECT_EQ(lotsOf(transfer), "1 DRILL 001 1");

    // The change gives drill 001 back and takes saw 001 instead; the lot row follows the line.
    ASSERT_EQ(clerk.change(transfer, "ItemID = 'SAW'"), accepted);
    EXPECT_EQ(whereIs("DRILL", "001"), "TOOLCRIB 1");
    EXPECT_EQ(lotsOf(transfer), "1 SAW 001 1");

    const int back = clerk.open("TRP", "MO-1001", "LINENEG", "TOOLCRIB");
    EXPECT_EQ(clerk.add(back, unit("SAW", "002")), "Not enough stock of SAW, tool no 002 at LINENEG: 1 EA short.");
    ASSERT_EQ(clerk.add(back, unit("SAW", "001")), accepted);
    EXPECT_EQ(whereIs("SAW", "001"), "TOOLCRIB 1");
    EXPECT_EQ(lotsOf(back), "");

    // Saw 001 is back in the crib, so neither a new number nor a void can take it out of LINENEG
    // again.
    EXPECT_EQ(clerk.change(transfer, "String1 = '002'"), "Cannot change Tool No that causes negative stock!");
    EXPECT_THAT(clerk.voidMovement(transfer), HasSubstr("tool no 001 at LINENEG"));
}

TEST_F(ToolUnits, AUnitMovesWholeAndOnlyThroughItsLine)
{
    const int transfer = clerk.open("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    EXPECT_THAT(clerk.add(transfer, unit("DRILL", "")), HasSubstr("needs its tool number"));
    ASSERT_EQ(clerk.add(transfer, unit("DRILL", "001")), accepted);
    EXPECT_THAT(clerk.add(transfer, unit("DRILL", "001")), HasSubstr("tool no 001 at TOOLCRIB"));
    EXPECT_THAT(clerk.change(transfer, "QT = 0.5, Qty = 0.5"), HasSubstr("two places"));
    EXPECT_THAT(clerk.addLot(transfer, 1, "002", 1), HasSubstr("Change the line"));
    EXPECT_THAT(clerk.refusal("delete from DBA.INTransLot where Sys = $1", {transfer}), HasSubstr("Change the line"));

    ASSERT_EQ(clerk.erase(transfer), accepted);
    EXPECT_EQ(whereIs("DRILL", "001"), "TOOLCRIB 1");
}

TEST_F(ToolUnits, APlannedToolIsMarkedIssuedAndItsReturnFindsThePlan)
{
    const int plan = ask("select PKSys from DBA.MF_OrderDtlTools where ToolID = 'DRILL'").asInt();
    const int transfer = clerk.open("TTP", "MO-1003", "TOOLCRIB", "CELL1");
    ASSERT_EQ(clerk.add(transfer, unit("DRILL", "001", plan)), accepted);
    EXPECT_EQ(table("select ToolID from DBA.MF_OrderDtlTools where IssuedFlag = 0"), "SAW");

    const int otherOrder = clerk.open("TRP", "MO-1004", "CELL1", "TOOLCRIB");
    // The drill was issued to MO-1003, so a return from MO-1004 finds no plan and keeps 0. Its
    // void puts the unit back in CELL1, where the next return needs it.
    ASSERT_EQ(clerk.add(otherOrder, unit("DRILL", "001")), accepted);
    EXPECT_EQ(linesOf(otherOrder, "InvDiscAmt"), "0");
    ASSERT_EQ(clerk.voidMovement(otherOrder), accepted);

    const int back = clerk.open("TRP", "MO-1003", "CELL1", "TOOLCRIB");
    ASSERT_EQ(clerk.add(back, unit("DRILL", "001")), accepted);
    EXPECT_EQ(linesOf(back, "InvDiscAmt"), std::to_string(plan));
}

TEST_F(ToolUnits, AnOrderIsCopiedAsOneEmptyLineForEachOutstandingUnit)
{
    const int first = clerk.open("TT", "TTO-03-0001", "TOOLCRIB", "CELL1");
    ASSERT_EQ(clerk.call("MF_CopyPTOT2TT", first, "''"), accepted);
    EXPECT_EQ(linesOf(first, "LineNo"), "");
    // The second copy adds nothing: three lines remain, without a tool number and with quantity 0.
    for (int attempt = 0; attempt < 2; ++attempt)
        ASSERT_EQ(clerk.call("MF_CopyPTOT2TT", first, "'TTO-03-0001'"), accepted);
    EXPECT_EQ(linesOf(first, "LineNo, ItemID || String1, QT"), "1 DRILL 0, 3 DRILL 0, 5 SAW 0");

    const std::string takeUnit =
        "update DBA.INTransDtl set String1 = $2, QT = 1, Qty = 1 where Sys = $1 and LineNo <> 3";
    ASSERT_EQ(clerk.refusal(takeUnit, {first, "001"}), accepted);
    const std::string outstanding =
        "select count(*) from DBA.vPTOT_Outstanding join DBA.PSTransHdr using (SiteID, Sys) where TrNo = 'TTO-03-0001'";
    EXPECT_EQ(table(outstanding), "1");

    const int second = clerk.open("TT", "TTO-03-0001", "TOOLCRIB", "CELL1");
    ASSERT_EQ(clerk.call("MF_CopyPTOT2TT", second, "'TTO-03-0001'"), accepted);
    ASSERT_EQ(clerk.refusal(takeUnit, {second, "002"}), accepted);
    EXPECT_EQ(linesOf(second, "ItemID"), "DRILL");
    EXPECT_EQ(table(outstanding), "0");
}

} // namespace
} // namespace qarvo
