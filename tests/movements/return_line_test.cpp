/*
 * Checks which return lines fReturnMaterialtoWHDtl accepts and what it stores for them. A test
 * makes a movement of type MRP against a production order, or MR against an order, opens a line on
 * it and compares the message or the stored columns. Limits come from the quantity transferred to
 * the plan and from the stock at the location the goods leave. They are compared in the inventory
 * unit, so tests switch between EA and BOX, which holds 12. Later steps of a test often build on
 * the line stored by earlier ones.
 */
#include "movements/line_form_test.h"
#include "returns/materials/material_return.h"

namespace qarvo {
namespace {

using testing::ElementsAre;

struct ReturnLines : LineFormTest {
    ReturnLines() : LineFormTest(fReturnMaterialtoWHDtl) {}

    // In the form that said() returns. The same refusal is expected whether the plan or the stock
    // sets the limit.
    static constexpr const char* overStock = "Material Issue: Quantity return over estimate";
};

TEST_F(ReturnLines, WhatWasTransferredAndNotUsedIsProposedInThePlansUnit)
{
    // Leaves exactly 30 transferred but unused on the plan row. No quantity is typed below, so the
    // stored 30 EA can only be the form's proposal.
    execute("update DBA.MF_OrderDtlMat set Qty_Act = Qty_Transferred - 30 where ItemID = 'NUT' and Qty_Est = 240");
    const std::string back = movement("MRP", "MO-1002", "LINE1", "WH1");
    Desk form = addLine(back);
    EXPECT_FALSE(form.isShown("Use Item from planning") || form.isShown("Stock on Hand"));
    // Operation 30 lies outside the range of 10 to 20 that open() puts into the globals.
    EXPECT_EQ(said(form.type("Operation No", "30")), "Return Material: Operation number 30 not found");
    form.type("Operation No", "10").lookUp("Item ID").openRow("Item ID", "NUT").press("OK");
    EXPECT_EQ(lines(back, std::string("QT, UnitID, Minus_, UsePlanItem, ") + plannedItem), "30 EA 0 0 10:NUT");

    form = addLine(movement("MRP", "MO-1001", "LINE1", "WH1"));
    // Nothing has been transferred to this plan, so the proposal is zero, but still in the plan's
    // unit, BOX. The refused operation 30 must not get in the way of the valid one after it.
    form.type("Operation No", "30").type("Operation No", "10").type("Item ID", "NUT");
    EXPECT_EQ(form.value("Quantity") + form.value("Unit ID"), "0.0000BOX");
}

TEST_F(ReturnLines, NoMoreIsTakenBackThanThePlanHasHadTransferred)
{
    // LINE1 holds bolts of other orders, and none has gone to the plan of MO-1001 yet.
    const std::string back = movement("MRP", "MO-1001", "LINE1", "WH1");
    Desk form = addLine(back).type("Operation No", "10").type("Item ID", "BOLT").type("Quantity", "50");
    EXPECT_EQ(said(form.press("OK")), overStock);
    EXPECT_EQ(form.focus(), "Quantity");

    // Records a transfer of 30 bolts whose InvDiscAmt holds the plan row's key, which is how a
    // line is tied to its plan. The return form is already open, so the following OK must read the
    // transferred quantity afresh: 31 is refused, and 2 BOX, which is 24 EA, fits.
    execute("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, QT, Qty, UnitID, InvDiscAmt) "
            "select h.SiteID, h.Sys, 1, m.ItemID, 30, 30, 'EA', m.PKSys "
            "from DBA.INTransHdr h, DBA.MF_OrderDtlMat m "
            "where h.TrNo = $1 and m.Sys2 = (select Sys2 from DBA.MF_OrderDtl join DBA.MF_OrderHdr using (SiteID, Sys) "
            "                                where TrNo = 'MO-1001' and OperNo = 10) and m.ItemID = 'BOLT'",
            {movement("MTP", "MO-1001", "WH1", "LINE1")});
    EXPECT_EQ(said(form.type("Quantity", "31").press("OK")), overStock);
    form.type("Quantity", "2").choose("Unit ID", "BOX").press("OK");
    EXPECT_EQ(lines(back, "Qty, " + std::string(plannedItem)), "24 10:BOLT");

    form = changeLine(back).choose("Unit ID", "EA").type("Quantity", "31");
    EXPECT_EQ(said(form.press("OK")), overStock) << "the line's own 24 and the 6 left";
    form.type("Quantity", "30").press("OK");
    EXPECT_EQ(lines(back, "Qty"), "30");
}

TEST_F(ReturnLines, AnItemNeedsStockAndAnUnplannedOneLosesThePlanLinkOfTheOneBefore)
{
    const std::string back = movement("MRP", "MO-1002", "LINE1", "WH1");
    Desk form = addLine(back);
    EXPECT_EQ(form.press("OK").focus(), "Item ID");

    // STEEL is there to be replaced. An item without stock is refused and STEEL comes back.
    form.type("Operation No", "20").type("Item ID", "STEEL");
    EXPECT_EQ(said(form.type("Item ID", "MOTOR")),
              "Transfer Material: StockOnHand of ItemID = MOTOR on LocationID = LINE1 and PeriodID = 3 is empty");
    EXPECT_EQ(form.value("Item ID"), "STEEL");
    // Typed before the item changes, so that choosing RIVET with 100 in stock triggers the
    // warning. The line is then stored with quantity 0 and plan key 0, so neither the 101 nor a
    // link from STEEL survives.
    form.type("Quantity", "101");
    EXPECT_EQ(said(form.type("Item ID", "RIVET")),
              "Warning: Item's quantity in this location is not enough.|Maximum available quantity = 100 EA");
    form.press("OK");
    EXPECT_EQ(lines(back, "ItemID, QT, InvDiscAmt"), "RIVET 0 0");
}

TEST_F(ReturnLines, OkComparesTheInventoryQuantityWithTheStockAtTheReturnsMoment)
{
    const std::string back = movement("MRP", "MO-1001", "LINE1", "WH1");
    Desk form = addLine(back).type("Operation No", "20").type("Item ID", "RIVET");
    // 9 BOX are 108 EA, more than the 100 in stock, although the bare figure 9 would fit. 8 BOX
    // are 96 and pass.
    form.type("Quantity", "9").choose("Unit ID", "BOX");
    EXPECT_EQ(form.value("Inventory Qty"), "108.0000");
    EXPECT_EQ(said(form.press("OK")), overStock);
    form.type("Quantity", "8").press("OK");

    // Only 4 EA are left beside the stored 96, so 100 passes because the line's own quantity is
    // counted back in.
    changeLine(back).choose("Unit ID", "EA").type("Quantity", "100").press("OK");
    EXPECT_EQ(lines(back, "Qty"), "100");

    const std::string early = movement("MRP", "MO-1002", "LINE1", "WH1");
    // Moves the return to the start of the period, so the stock has to be taken at that date and
    // not as it is today.
    execute("update DBA.INTransHdr set TrDate = (select PeriodStart from DBA.QZPeriod where PeriodID = 3) "
            "where TrNo = $1",
            {early});
    form = addLine(early).type("Item ID", "BOLT").type("Quantity", "1");
    EXPECT_EQ(said(form.press("OK")), overStock) << "the bolts arrived later";
}

TEST_F(ReturnLines, TheShortageFlagFollowsTheQuantity)
{
    const std::string back = movement("MRP", "MO-1001", "LINENEG", "WH1");
    Desk form = addLine(back).type("Quantity", "6").type("Item ID", "BOLT");
    EXPECT_EQ(said(form.press("OK")), overStock) << "although the location may go negative";
    form.type("Quantity", "5").press("OK");
    EXPECT_EQ(lines(back, "Qty, Minus_"), "5 0");

    // Sets the flag by hand so that the next OK has something to clear. Otherwise a form that
    // never wrote the flag would pass as well.
    execute("update DBA.INTransDtl set Minus_ = 1 where Sys = (select Sys from DBA.INTransHdr where TrNo = $1)",
            {back});
    changeLine(back).type("Quantity", "4").press("OK");
    EXPECT_EQ(lines(back, "Qty, Minus_"), "4 0") << "a stored line counts its own quantity as available";
}

TEST_F(ReturnLines, AnApprovedOrVoidReturnLocksItsLinesButOneSignatureDoesNot)
{
    for (const char* locked : {"MRP-03-0001", "MRP-03-0003"})
        EXPECT_FALSE(changeLine(locked).isEnabled("OK")) << locked;

    // Has to precede the creation of the approval rows, so that they follow this set. Only
    // approver 1 signs, which is why approve() is not used: it signs all rows at once. The
    // movement is then not fully approved and its line can still change from 3 to 2.
    execute("update DBA.QZTrType set ApprovalSetID = 'SEQUENCE' where TrType = 'MRP'");
    const std::string back = movement("MRP", "MO-1001", "LINE1", "WH1");
    addLine(back).type("Operation No", "20").type("Item ID", "RIVET").type("Quantity", "3").press("OK");
    const Value sys = ask("select Sys from DBA.INTransHdr where TrNo = $1", {back});
    execute("call DBA.INCreate_INTransHdr_Approval('PLANT1', $1, 'MRP', 0)", {sys});
    execute("update DBA.INTransHdrApproval set Approved = 1 where Sys = $1 and ApproverNo = 1", {sys});
    changeLine(back).type("Quantity", "2").press("OK");
    EXPECT_EQ(lines(back, "Qty"), "2");
}

TEST_F(ReturnLines, AnOrderLineBringsItsItemWithoutLimitingTheQuantity)
{
    const std::string back = movement("MR", "PRO-03-0001", "LINE1", "WH1");
    Desk form = addLine(back);
    EXPECT_EQ(form.press("OK").focus(), "Order Line No");
    EXPECT_EQ(said(form.type("Order Line No", "7")), "Return Material: Line No. 7 is not found");
    form.type("Order Line No", "1").type("Quantity", "11").press("OK");
    EXPECT_EQ(lines(back, "OrderNo, OrderLineNo, ItemID, Qty"), "PRO-03-0001 1 BOLT 11");

    open(clerk, Request::remove, back).confirm();
    EXPECT_EQ(lines(back, "ItemID"), "");
}

// Lots are entered first for goods leaving CELL1, then for goods arriving at WHLOT, because either
// end can call for them.
TEST_F(ReturnLines, LotsComeBackFromEitherEnd)
{
    const std::string fromLots = movement("MRP", "MO-1004", "CELL1", "WHLOT");
    Desk form = addLine(fromLots).type("Operation No", "10").type("Item ID", "RESIN");
    form.press("ADD").type("Lot ID", "R-1").type("Quantity", "13").press("OK");
    // The first OK closes the lot, the second the line. The line's quantity was never typed: 18 is
    // the sum of 13 and 5.
    form.press("ADD").type("Lot ID", "R-2").type("Quantity", "5").press("OK").press("OK");
    EXPECT_EQ(lines(fromLots, "Qty, Minus_") + ", " + lots(fromLots), "18 0, 1 R-1 13; 1 R-2 5");

    const std::string intoLots = movement("MRP", "MO-1002", "LINE1", "WHLOT");
    form = addLine(intoLots).type("Operation No", "10").type("Item ID", "PAINT");
    form.press("ADD").lookUp("Lot ID").openRow("Lot ID", "P-2").type("Quantity", "2.5").press("OK");
    EXPECT_THAT(form.column("QT"), ElementsAre("2.50"));
    // Changing the item must drop the lot entered for PAINT. The lot list is then empty and adds
    // nothing after RIVET.
    form.type("Item ID", "RIVET").type("Quantity", "1").press("OK");
    EXPECT_EQ(lines(intoLots, "ItemID") + lots(intoLots), "RIVET");
}

TEST_F(ReturnLines, ALineEnteredWithoutLotsKeepsItsQuantityWhenItIsOpenedWithThem)
{
    // Lets the location go negative, so that the line can be entered without lots.
    execute("update DBA.INLocation set AllowMinus = 1 where LocationID = 'CELL2'");
    const std::string back = movement("MRP", "MO-1003", "CELL2", "WH1");
    addLine(back).type("Item ID", "PAINT").choose("Unit ID", "CAN").type("Quantity", "2").press("OK");
    // Reopened and confirmed with nothing typed. 2 CAN are 10 L, and that quantity must survive
    // although there are no lots to add up, where a plain sum would give 0.
    changeLine(back).press("OK");
    EXPECT_EQ(lines(back, "QT, UnitID, Qty"), "10 L 10");
}

TEST_F(ReturnLines, ALotThatIsNotDeletedAfterAllLeavesItsLineUnstamped)
{
    const std::string before = lines("MRP-03-0002", "Qty, Changed_by");
    // Another user opens the line, so that a stamp made by mistake would show up in Changed_by.
    Clerk colleague = signIn("approver1");
    Desk form = open(colleague, Request::change, "MRP-03-0002");
    // Reads the question but does not confirm it, so the lot stays.
    form.press("Delete").message();
    EXPECT_EQ(lines("MRP-03-0002", "Qty, Changed_by"), before);
}

TEST_F(ReturnLines, TheExtraFieldRightGovernsAllOfThem)
{
    const std::string back = movement("MRP", "MO-1002", "LINE1", "WH1");
    // Fills two of the extra fields while the right is still held, which shows that they are
    // stored. Once it is revoked, all five stay visible but are locked.
    addLine(back).type("Item ID", "RIVET").type("Grade", "A").type("Scrap %", "2").press("OK");
    EXPECT_EQ(lines(back, "String2, Numeric1"), "A 2");

    execute("call DBA.RevokeRights('clerk', 'FReturnMaterialtoWHDtl', 'Extra Field')");
    Desk form = changeLine(back);
    for (const char* field : {"Colour", "Grade", "Packing", "Reason", "Scrap %"})
        EXPECT_TRUE(form.isShown(field) && !form.isEnabled(field)) << field;
}

} // namespace
} // namespace qarvo
