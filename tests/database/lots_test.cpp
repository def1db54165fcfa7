/*
 * Checks stock movements of items that are kept in lots at one or both locations. Each test starts
 * from a movement with one line of quantity 0, stores lots on it and reads back the line's
 * quantity and the stock of each lot by location. Lots are also changed and deleted by plain SQL,
 * so the bookings have to follow the table rows and not only the storekeeper's calls.
 */
#include "database/storekeeper.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

struct Lots : StockTest {
    /// A movement whose first line has been stored for its lots.
    int lineOf(const std::string& item, const std::string& from, const std::string& to)
    {
        const int movement = clerk.open("MTP", "MO-1003", from, to);
        // The quantity starts at 0 because the lots make it up: lots of 4 and 6 turn it into 10.
        EXPECT_EQ(clerk.add(movement, {item, "0"}), accepted);
        return movement;
    }
};

TEST_F(Lots, TheirTotalIsTheLinesQuantityAndTheyArriveWhereLotsAreKept)
{
    const int transfer = lineOf("PAINT", "WHLOT", "CELL1");
    ASSERT_EQ(clerk.addLot(transfer, 1, "P-1", 4), accepted);
    ASSERT_EQ(clerk.addLot(transfer, 1, "P-2", 6), accepted);
    EXPECT_EQ(linesOf(transfer, "QT, Qty, Amount"), "10 10 80");
    EXPECT_EQ(whereIs("PAINT", "P-2"), "CELL1 6, WHLOT 54");

    ASSERT_EQ(clerk.refusal("delete from DBA.INTransLot where Sys = $1 and LotID = 'P-2'", {transfer}), accepted);
    // Only P-1 with 4 is left on the line, so this renames that row: P-1 must go back in full and
    // P-2 be moved with 5.
    ASSERT_EQ(clerk.refusal("update DBA.INTransLot set LotID = 'P-2', QT = 5 where Sys = $1", {transfer}), accepted);
    EXPECT_EQ(whereIs("PAINT", "P-1"), "CELL2 10, WHLOT 40");
    EXPECT_EQ(stock("PAINT", "CELL1"), "5");

    ASSERT_EQ(clerk.refusal("delete from DBA.INTransDtl where Sys = $1", {transfer}), accepted);
    EXPECT_EQ(whereIs("PAINT", "P-2"), "WHLOT 60");
}

TEST_F(Lots, OnlyTheEndThatKeepsLotsIsBookedAlsoWhenItLaterStops)
{
    const int out = lineOf("PAINT", "WHLOT", "LINE1");
    ASSERT_EQ(clerk.addLot(out, 1, "P-2", 6), accepted);
    EXPECT_EQ(whereIs("PAINT", "P-2"), "WHLOT 54");

    const int back = lineOf("PAINT", "LINE1", "WHLOT");
    ASSERT_EQ(clerk.add(back, {"BOLT", "7"}), accepted);
    ASSERT_EQ(clerk.addLot(back, 2, "P-NEW", 16), accepted);
    EXPECT_EQ(linesOf(back, "QT"), "16, 7");
    EXPECT_EQ(whereIs("PAINT", "P-NEW"), "WHLOT 16");
    // The 16 took all the paint at LINE1, so even 1 more is short there.
    EXPECT_THAT(clerk.addLot(back, 2, "P-MORE", 1), HasSubstr("PAINT at LINE1"));

    // Flips both flags, so WHLOT stops keeping lots and LINE1 starts; the erase must still take
    // P-NEW out of WHLOT.
    execute("update DBA.INLocation set LotTracked = 1 - LotTracked where LocationID in ('WHLOT', 'LINE1')");
    ASSERT_EQ(clerk.erase(back), accepted);
    EXPECT_EQ(whereIs("PAINT", "P-NEW"), "");
}

TEST_F(Lots, ALotThatMakesNoSenseIsRefused)
{
    const int transfer = lineOf("PAINT", "WHLOT", "CELL1");
    // WHLOT holds 40 of P-1; the 10 in CELL2 do not count.
    EXPECT_EQ(clerk.addLot(transfer, 1, "P-1", 41), "Not enough stock of PAINT, lot P-1 at WHLOT: 1 L short.");
    EXPECT_THAT(clerk.addLot(transfer, 1, "", 1), HasSubstr("needs a lot ID"));
    EXPECT_THAT(clerk.addLot(transfer, 1, "P-1", 0), HasSubstr("above 0"));
    EXPECT_THAT(clerk.addLot(transfer, 3, "P-1", 1), HasSubstr("must be saved"));
    EXPECT_THAT(clerk.addLot(lineOf("PAINT", "WH1", "LINE1"), 1, "P-1", 1), HasSubstr("not kept in lots"));
    ASSERT_EQ(clerk.addLot(transfer, 1, "P-1", 1), accepted);
    EXPECT_THAT(clerk.addLot(transfer, 1, "P-1", 1), HasSubstr("already on this line"));
}

TEST_F(Lots, AnotherItemDropsThemAndALineIsNotPostedWithoutThem)
{
    const int transfer = lineOf("PAINT", "WHLOT", "CELL1");
    ASSERT_EQ(clerk.addLot(transfer, 1, "P-2", 6), accepted);
    ASSERT_EQ(clerk.change(transfer, "ItemID = 'RESIN', UnitID = 'KG'"), accepted);
    EXPECT_EQ(whereIs("PAINT", "P-2"), "WHLOT 60");

    ASSERT_EQ(clerk.approve(transfer), accepted);
    // The change of item dropped the lots but left the quantity of 6, and approval does not
    // compare the two.
    EXPECT_EQ(clerk.call("IN_Post", transfer), "The lots of line 1 (RESIN) add up to 0, not to its quantity of 6.");
}

} // namespace
} // namespace qarvo
