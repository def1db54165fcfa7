/*
 * Checks the server's stock rules through the work of a storekeeper: a test opens a movement, adds
 * or changes lines, compares each answer with accepted or with a refusal, and then reads balances,
 * lots or planned quantities. A line counts in stock as soon as it is saved, without approval or
 * posting. Refused steps must leave everything as it was, so later steps build on the last
 * accepted state. As change writes all lines of a movement, its place in the order of steps
 * matters where a movement gets more than one.
 */
#include "database/storekeeper.h"

namespace qarvo {
namespace {

using testing::HasSubstr;
using Stock = StockTest;

TEST_F(Stock, ALineCountsFromTheMomentItIsSavedAndCarriesIntoLaterPeriods)
{
    const int transfer = clerk.open("MTP", "MO-1001", "WH2", "LINE2");
    // The answer none means that there is no balance row, which differs from a balance of 0.
    EXPECT_EQ(stock("BOLT", "LINE2"), "none");

    ASSERT_EQ(clerk.add(transfer, {"BOLT", "4"}), accepted);
    EXPECT_EQ(stock("BOLT", "WH2"), "6");
    EXPECT_EQ(stock("BOLT", "LINE2", 7), "4");
    EXPECT_EQ(stock("BOLT", "LINE2", 2), "none");

    ASSERT_EQ(clerk.change(transfer, "QT = 10, Qty = 10"), accepted);
    // Begin, in and out for periods 2 to 4: period 3 begins with 10 and loses 10, so period 4
    // begins with 0.
    EXPECT_EQ(table("select BeginQty, InQty, OutQty from DBA.INItemBalance "
                    "where ItemID = 'BOLT' and LocationID = 'WH2' and PeriodID between 2 and 4 order by PeriodID"),
              "10 0 0, 10 0 10, 0 0 0");

    ASSERT_EQ(clerk.erase(transfer), accepted);
    EXPECT_EQ(stock("BOLT", "WH2"), "10");
    // The balance row outlives the line, so this is 0 and no longer none.
    EXPECT_EQ(stock("BOLT", "LINE2"), "0");
}

TEST_F(Stock, NoWriteTakesABalanceBelowZero)
{
    const int transfer = clerk.open("MTP", "MO-1001", "WH2", "LINE2");
    EXPECT_EQ(clerk.add(transfer, {"BOLT", "10.5"}), "Not enough stock of BOLT at WH2: 0.5 EA short.");
    ASSERT_EQ(clerk.add(transfer, {"BOLT", "10"}), accepted);
    EXPECT_THAT(clerk.change(transfer, "QT = 11, Qty = 11"), HasSubstr("BOLT at WH2"));

    ASSERT_EQ(clerk.add(clerk.open("MRP", "MO-1001", "LINE2", "WH1"), {"BOLT", "8"}), accepted);
    // With 8 of the 10 sent back, LINE2 holds 2. Cutting the transfer to 7 would leave 7 - 8 = -1
    // there, and erasing or voiding it -8, so taking back a receipt is checked just like an issue.
    EXPECT_THAT(clerk.change(transfer, "QT = 7, Qty = 7"), HasSubstr("BOLT at LINE2"));
    EXPECT_THAT(clerk.erase(transfer), HasSubstr("BOLT at LINE2"));
    EXPECT_THAT(clerk.voidMovement(transfer), HasSubstr("BOLT at LINE2"));
    EXPECT_EQ(stock("BOLT", "LINE2"), "2");

    // This location may go below zero: it had 5, and 5 - 8 = -3.
    EXPECT_EQ(clerk.add(clerk.open("MTP", "MO-1001", "WHNEG", "LINE2"), {"BOLT", "8"}), accepted);
    EXPECT_EQ(stock("BOLT", "WHNEG"), "-3");
}

TEST_F(Stock, AnEarlierPeriodCannotTakeWhatALaterOneHasUsed)
{
    ASSERT_EQ(clerk.add(clerk.open("MTP", "MO-1001", "WH2", "LINE2", 5), {"BOLT", "7"}), accepted);
    const int earlier = clerk.open("MTP", "MO-1001", "WH2", "LINE2");
    // Period 3 by itself could spare 4 of its 10, but period 5 has already taken 7, and 10 - 4 - 7
    // = -1. A balance must hold in the later periods too.
    EXPECT_EQ(clerk.add(earlier, {"BOLT", "4"}), "Not enough stock of BOLT at WH2: 1 EA short.");
    ASSERT_EQ(clerk.add(earlier, {"BOLT", "3"}), accepted);
    EXPECT_EQ(stock("BOLT", "WH2", 4), "7");
    // The 3 carried forward from the earlier period and the 7 of this one.
    EXPECT_EQ(stock("BOLT", "LINE2", 5), "10");
}

TEST_F(Stock, StockOnHandIncludesTheGivenMinute)
{
    const int transfer = clerk.open("MTP", "MO-1001", "WH2", "LINE2");
    ASSERT_EQ(clerk.add(transfer, {"BOLT", "4"}), accepted);
    // Forty seconds into the minute, so a question about 12:00:00 finds the movement only if the
    // whole minute counts.
    ASSERT_EQ(clerk.refusal("update DBA.INTransHdr set TrTime = '12:00:40' where Sys = $1", {transfer}), accepted);

    const std::string query = "select DBA.MF_StockOnHand('BOLT', 'WH2', 3, current_date, $1, 1), "
                              "DBA.MF_StockOnHand('BOLT', 'LINE2', 3, current_date, $1, 1)";
    EXPECT_EQ(table(query, {"11:59:59"}), "10 0");
    EXPECT_EQ(table(query, {"12:00:00"}), "6 4");
    ASSERT_EQ(clerk.voidMovement(transfer), accepted);
    // A void movement must leave no trace at an earlier minute either, so this is still 10 and 0.
    EXPECT_EQ(table(query, {"11:59:59"}), "10 0");
}

TEST_F(Stock, ALineThatMakesNoSenseIsRefused)
{
    const int transfer = clerk.open("MTP", "MO-1001", "WH1", "LINE1");
    EXPECT_THAT(clerk.add(transfer, {""}), HasSubstr("needs an item"));
    EXPECT_THAT(clerk.add(transfer, {"BOLT", "-1"}), HasSubstr("cannot be negative"));
    // An empty location, the destination itself and an unknown location all break the same rule.
    for (const char* from : {"", "LINE1", "NOWHERE"})
        EXPECT_THAT(clerk.add(clerk.open("MTP", "MO-1001", from, "LINE1"), {"BOLT"}),
                    HasSubstr("two different locations"));
    // The order exists and so does the line, but that line asks for BOLT; the item must match the
    // line it refers to.
    EXPECT_THAT(
        clerk.add(clerk.open("MT", "PTO-03-0001", "WH1", "LINE1"), {"MOTOR", "1", orderLine("PTO-03-0001", "BOLT")}),
        HasSubstr("does not ask for MOTOR"));

    ASSERT_EQ(clerk.add(transfer, {"BOLT"}), accepted);
    // The line is already booked out of WH1, so a new location on the header alone would put the
    // document at odds with the balances.
    EXPECT_THAT(clerk.refusal("update DBA.INTransHdr set LocationID = 'WH2' where Sys = $1", {transfer}),
                HasSubstr("has lines"));
}

TEST_F(Stock, TheServerPricesLinesAndTotalsThem)
{
    const int transfer = clerk.open("MTP", "MO-1001", "WH1", "LINE1");
    const std::string total = "select ApprovalAmount from DBA.vSumINTransDtl where Sys = $1";
    // A movement without lines has no row here, while a line of quantity 0 gives a total of 0.
    EXPECT_EQ(table(total, {transfer}), "");
    ASSERT_EQ(clerk.add(transfer, {"BOLT", "0"}), accepted);
    EXPECT_EQ(table(total, {transfer}), "0");

    // Done while BOLT is the only line, or MOTOR would be changed as well.
    ASSERT_EQ(clerk.change(transfer, "QT = 2, UnitID = 'BOX', Qty = 24"), accepted);
    ASSERT_EQ(clerk.add(transfer, {"MOTOR"}), accepted);
    // Two boxes at 6 make 12, and 12 / 24 pieces give a COGSUnit of 0.5. COGSUnit2 is 15000 times
    // that, 7500. ControlTotal adds up QT, 2 + 1 = 3, and not the 24 pieces.
    EXPECT_EQ(linesOf(transfer, "LineNo, UnitPrice, Amount, COGSUnit, COGSUnit2"),
              "1 6 12 0.5 7500, 3 400 400 400 6000000");
    EXPECT_EQ(table("select NetAmt, ControlTotal from DBA.INTransHdr where Sys = $1", {transfer}), "412 3");

    // A new XRPeriod on the header must reach the lines already stored: the factor becomes 7600 /
    // 0.5 = 15200, and 400 * 15200 = 6080000.
    ASSERT_EQ(clerk.refusal("update DBA.INTransHdr set XRPeriod = 103 where Sys = $1", {transfer}), accepted);
    EXPECT_EQ(linesOf(transfer, "COGSUnit2"), "7600, 6080000");
}

TEST_F(Stock, ThePlanFollowsInItsOwnUnitAndReturnsLowerIt)
{
    const int plan = plannedMaterial("MO-1001", "NUT");
    const std::string transferred = "select Qty_Transferred, UnitID from DBA.MF_OrderDtlMat where PKSys = $1";
    const int transfer = clerk.open("MTP", "MO-1001", "WH1", "LINE1");
    // The plan counts in boxes of 12, so each line of 4 is a third of a box. Three of them must
    // make exactly 1, which a sum of rounded thirds would miss.
    for (int third = 0; third < 3; ++third)
        ASSERT_EQ(clerk.add(transfer, {"NUT", "4", 10, plan}), accepted);
    EXPECT_EQ(table(transferred, {plan}), "1 BOX");

    const int back = clerk.open("MRP", "MO-1001", "LINE1", "WH1");
    // 3 of 12 pieces are 0.25 of a box, so 0.75 stays transferred.
    ASSERT_EQ(clerk.add(back, {"NUT", "3", 10, plan}), accepted);
    EXPECT_EQ(table(transferred, {plan}), "0.75 BOX");

    ASSERT_EQ(clerk.voidMovement(back), accepted);
    // The return is already void, and calling the routine again must not add its 0.25 a second
    // time.
    ASSERT_EQ(clerk.call("MF_INVoid", back), accepted);
    EXPECT_EQ(table(transferred, {plan}), "1 BOX");
}

TEST_F(Stock, ReturnsTakeBackNoMoreThanThePlanHasHad)
{
    const auto tooMuch = [](const std::string& bolts) {
        return "Returns would take back " + bolts +
               " EA of BOLT more than operation 10 of MO-1001 has had transferred.";
    };
    const int plan = plannedMaterial("MO-1001", "BOLT");
    const int back = clerk.open("MRP", "MO-1001", "LINE1", "WH1");
    EXPECT_EQ(clerk.add(back, {"BOLT", "50", 10, plan}), tooMuch("50")) << "LINE1 holds bolts of other orders";

    const int transfer = clerk.open("MTP", "MO-1001", "WH1", "LINE1");
    ASSERT_EQ(clerk.add(transfer, {"BOLT", "30", 10, plan}), accepted);
    ASSERT_EQ(clerk.add(back, {"BOLT", "30", 10, plan}), accepted);
    // 30 went out and 30 came back, so there is no slack: returning 31 is 1 too many, transferring
    // only 29.5 is 0.5 too few, and without the transfer all 30 returned are uncovered.
    EXPECT_EQ(clerk.change(back, "QT = 31, Qty = 31"), tooMuch("1"));
    EXPECT_EQ(clerk.change(transfer, "QT = 29.5, Qty = 29.5"), tooMuch("0.5"));
    EXPECT_EQ(clerk.erase(transfer), tooMuch("30"));
    EXPECT_EQ(clerk.voidMovement(transfer), tooMuch("30"));
    EXPECT_EQ(table("select Qty_Transferred from DBA.MF_OrderDtlMat where PKSys = $1", {plan}), "0");

    // The return has to go first; after that nothing depends on the transfer.
    ASSERT_EQ(clerk.voidMovement(back), accepted);
    EXPECT_EQ(clerk.erase(transfer), accepted);
}

TEST_F(Stock, AnApprovedDocumentTakesStampsOnly)
{
    const int transfer = movementNumbered("MTP-03-0004");
    ASSERT_EQ(clerk.call("MF_UnPosting", transfer, "'IN'"), accepted) << "posted, it would take the stamps alone";
    const std::string locked = "Document MTP-03-0004 is approved and cannot be changed.";
    for (const char* statement :
         {"update DBA.INTransDtl set Qty = 1 where Sys = $1", "delete from DBA.INTransDtl where Sys = $1",
          "update DBA.INTransLot set QT = 1 where Sys = $1", "delete from DBA.INTransLot where Sys = $1",
          "update DBA.INTransHdr set TrDate = TrDate + 1 where Sys = $1", "delete from DBA.INTransHdr where Sys = $1"})
        EXPECT_EQ(clerk.refusal(statement, {transfer}), locked) << statement;
    EXPECT_EQ(clerk.add(transfer, {"PAINT", "0"}), locked);

    // With another standard cost in place, a stamp that priced the lines again would show in
    // NetAmt, which must stay 240.
    execute("update DBA.INItem set StdCost = 99 where ItemID = 'RESIN'");
    EXPECT_EQ(clerk.change(transfer, "String1 = 'checked'"), locked) << "its line form shows extra fields read-only";
    EXPECT_EQ(clerk.change(transfer, "Changed_by = 'clerk'"), accepted);
    EXPECT_EQ(table("select Approved, NetAmt from DBA.INTransHdr where Sys = $1", {transfer}), "1 240");
}

TEST_F(Stock, ASignatureSurvivesAStampButNoChangeInSubstance)
{
    const int transfer = movementNumbered("MTS-03-0001");
    const std::string signatures = "select sum(Approved) from DBA.INTransHdrApproval where Sys = $1";
    ASSERT_EQ(clerk.change(transfer, "Changed_by = 'someone'"), accepted);
    EXPECT_EQ(table(signatures, {transfer}), "1");
    ASSERT_EQ(clerk.change(transfer, "QT = 99, Qty = 99"), accepted);
    // The approval rows stay and only lose their mark; a sum over no rows would be null and not 0.
    EXPECT_EQ(table(signatures, {transfer}), "0");
}

TEST_F(Stock, PostingAndUnpostingCheckTheirConditionsAgain)
{
    const int transfer = movementNumbered("MTP-03-0002");
    // Four movements, each stopped by a different condition.
    EXPECT_THAT(clerk.call("IN_Post", transfer), HasSubstr("not approved"));
    EXPECT_THAT(clerk.call("IN_Post", movementNumbered("MTP-03-0003")), HasSubstr("is void"));
    EXPECT_THAT(clerk.call("IN_Post", movementNumbered("MTP-03-0005")), HasSubstr("recalculated"));
    EXPECT_THAT(clerk.call("IN_Post", movementNumbered("TT-03-0001")), HasSubstr("moves tools"));

    // The states are undone in reverse order: an approved movement cannot be voided, and a posted
    // one must be unposted before its approval can be withdrawn.
    ASSERT_EQ(clerk.approve(transfer), accepted);
    EXPECT_THAT(clerk.call("MF_UnPosting", transfer, "'IN'"), HasSubstr("not posted"));
    EXPECT_THAT(clerk.voidMovement(transfer), HasSubstr("cannot be voided"));
    EXPECT_THAT(clerk.call("MF_INVoid", transfer), HasSubstr("not void"));
    ASSERT_EQ(clerk.call("IN_Post", transfer), accepted);
    EXPECT_EQ(stock("NUT", "WH1"), "1000");

    const std::string unapprove = "update DBA.INTransHdrApproval set Approved = 0 where Sys = $1";
    EXPECT_THAT(clerk.refusal(unapprove, {transfer}), HasSubstr("posted"));
    ASSERT_EQ(clerk.call("MF_UnPosting", transfer, "'IN'"), accepted);
    EXPECT_EQ(clerk.refusal(unapprove, {transfer}), accepted);
}

TEST_F(Stock, AVoidDocumentIsReversedOnceWithItsLots)
{
    const int back = movementNumbered("MRP-03-0002");
    ASSERT_EQ(clerk.voidMovement(back), accepted);
    EXPECT_EQ(whereIs("RESIN", "R-1"), "CELL1 15, WHLOT 18");

    EXPECT_THAT(clerk.voidMovement(back), HasSubstr("already void"));
    EXPECT_THAT(clerk.addLot(back, 1, "R-2", 1), HasSubstr("is void"));
    EXPECT_THAT(clerk.change(back, "Qty = 1"), HasSubstr("is void"));
    // Voiding has already put the lots back. Erasing the document must not reverse it again, so
    // the same quantities are expected before and after.
    ASSERT_EQ(clerk.erase(back), accepted);
    EXPECT_EQ(whereIs("RESIN", "R-1"), "CELL1 15, WHLOT 18");
    EXPECT_EQ(stock("RESIN", "WHLOT"), "68");
}

TEST_F(Stock, AnOrdinaryLoginCannotWriteWhatTheServerKeeps)
{
    for (const char* statement :
         {"update DBA.INStockBalance set InQty = 1", "delete from DBA.INOpeningStock",
          "update DBA.INTransHdr set Posted = 1", "update DBA.INTransHdr set Void_ = 1",
          "update DBA.INTransHdr set NetAmt = 0", "update DBA.INTransDtl set UnitPrice = 0",
          "update DBA.INTransLot set LocationID = ''", "update DBA.MF_OrderDtlMat set Qty_Transferred = 0",
          "call DBA.BookStock('{\"(BOLT,\\\"\\\",WH1,3,5,0)\"}')"})
        EXPECT_THAT(clerk.refusal(statement), HasSubstr("permission denied")) << statement;

    // Here the clerk does have the privilege to write Qty, as other tests show, so it is the rule
    // about the document's origin that refuses.
    const int issue = movementNumbered("ISS-03-0001");
    EXPECT_THAT(clerk.change(issue, "Qty = 0"), HasSubstr("another module"));
    EXPECT_THAT(clerk.voidMovement(issue), HasSubstr("another module"));
    EXPECT_THAT(
        clerk.refusal("insert into DBA.INTransHdr (SiteID, TransCode, LocationID2) values ('PLANT1', 5, 'WH1')"),
        HasSubstr("another module"));
}

TEST_F(Stock, TheAuditNoticesWhatDisagrees)
{
    // Each damage with a part of the finding that it must cause; other findings may appear beside
    // it.
    const std::pair<const char*, const char*> damages[] = {
        {"update DBA.INStockBalance set BeginQty = 1 where LocationID = 'WH1' and PeriodID = 3", "BOLT at WH1"},
        {"delete from DBA.INStockBalance where LotID = 'R-2' and LocationID = 'CELL1'", "RESIN lot R-2 at CELL1"},
        {"update DBA.INLocation set AllowMinus = 0", "below 0"},
        {"update DBA.INStockBalance set OutQty = 0 where ItemID = 'SAW'", "CELL1 and TOOLCRIB"},
        {"update DBA.PSTransDtl set WO_ = 0", "Order PTO-03-0002"},
        {"update DBA.MF_OrderDtlMat set Qty_Transferred = 0", "Qty_Transferred is 0"},
        {"update DBA.INTransHdr set NetAmt = 1", "Its totals"},
        {"delete from DBA.INTransLot where LotID = 'R-2'", "its lots hold 15"},
    };
    for (const auto& [damage, finding] : damages) {
        // In the replica role ordinary triggers do not fire, so the damage is neither refused nor
        // put right. The setting is local to the transaction, and the audit has to be read before
        // that ends.
        execute(std::string("begin; set local session_replication_role = replica; ") + damage);
        EXPECT_THAT(table("select * from DBA.Audit"), HasSubstr(finding)) << damage;
        // Takes back the damage and the setting together, so each case starts from the same data.
        execute("rollback");
    }
}

} // namespace
} // namespace qarvo
