/*
 * Puts material transfer lines through their form and compares the shown proposals, limits and
 * refusals with the stored lines and lots. A line for a production order starts from an operation
 * and an item, with a tick that says whether the item comes from the plan, while a line for a
 * transfer order starts from an order line that brings the item and caps the quantity. Items kept
 * in lots get their quantity through a second form, whose OK writes to the database before the
 * line's own OK. Limits are checked on typing and again on OK, since a colleague may have used up
 * the stock or the order meanwhile.
 */
#include "movements/line_form_test.h"
#include "transfers/materials/material_transfer.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TransferLines : LineFormTest {
    TransferLines() : LineFormTest(fTransferMaterialtoProdDtl) {}

    /// A new line for operation 10, with an item that the operation plans.
    Desk addPlanned(const std::string& transfer, const std::string& item)
    {
        // The tick is set before the item is typed, because changing it later asks for
        // confirmation and empties the item.
        return addLine(transfer).type("Operation No", "10").tick("Use Item from planning").type("Item ID", item);
    }
    // The OK here belongs to the lot form. It writes the lot and returns to the line form, which
    // still needs its own OK.
    static void addLot(Desk& form, const std::string& lot, const std::string& quantity)
    {
        form.press("ADD").type("Lot ID", lot).type("Quantity", quantity).press("OK");
    }
};

TEST_F(TransferLines, APlannedItemIsProposedWithWhatThePlanLacksAndMayExceedItWithAWarning)
{
    // Makes new lines start with the tick set, so the item lookup below offers planned items
    // without a tick.
    execute("call DBA.SetConfig('MF_UseBOMTrf', '1')");
    const std::string transfer = movement("MTP", "MO-1001", "WH1", "LINE1");
    Desk form = addLine(transfer);
    form.lookUp("Operation No").openRow("Oper. No", "10").lookUp("Item ID").openRow("Item ID", "NUT");
    EXPECT_EQ(form.value("Quantity"), "120.0000") << "ten boxes are planned";
    EXPECT_EQ(form.value("Stock on Hand"), "1,000.0000");

    // Changing the unit converts the quantity and does not keep the typed figure: 8 pieces at 12
    // to a box are 0.6667 box. The inventory quantity stays at exactly 8, although 0.6667 times 12
    // would give 8.0004.
    form.type("Quantity", "8").choose("Unit ID", "BOX");
    EXPECT_EQ(form.value("Quantity"), "0.6667");
    EXPECT_EQ(form.value("Inventory Qty"), "8.0000");
    form.type("Quantity", "10").press("OK");
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(lines(transfer, std::string("QT, UnitID, Qty, UsePlanItem, Numeric1, Changed_by, ") + plannedItem),
              "10 BOX 120 1 0 clerk 10:NUT");

    form = changeLine(transfer);
    EXPECT_EQ(form.value("Quantity Estimate"), "120.0000") << "a line does not count against itself";
    EXPECT_EQ(form.value("Stock on Hand"), "1,000.0000");
    EXPECT_FALSE(form.isEditable("Item ID") || form.isEditable("Operation No"));
    // 11 boxes are 132 pieces, 12 more than planned. For a planned item this brings a warning and
    // the line is stored all the same, whereas the outstanding quantity of an order line is a hard
    // limit.
    form.type("Quantity", "11").press("OK");
    EXPECT_EQ(said(form), "Location Transfer: Quantity Transferred Over Estimate");
    EXPECT_EQ(lines(transfer, "Qty"), "132");
}

TEST_F(TransferLines, ARefusedOperationOrItemLeavesSourceItemAndPlanLinkAsTheyWere)
{
    const std::string transfer = movement("MTP", "MO-1001", "WH1", "LINE1");
    Desk form = addLine(transfer);
    form.press("OK");
    EXPECT_EQ(form.focus(), "Quantity");

    // STEEL may be typed without the tick because operation 10 does not plan it. Operation 20
    // does, which is why moving the line there is refused below.
    form.type("Operation No", "10").type("Item ID", "STEEL").type("Quantity", "5");
    const std::string inPlanning =
        " used in planning.|Please choose another item or tick on option \"use item from planning\"!";
    const std::string noItem = "Transfer Material: ItemID not found in master item or is blocked";
    const struct {
        std::string entry, typed, refusal;
    } cases[] = {
        {"Operation No", "15", "Transfer Material: Operation number 15 not found"},
        {"Operation No", "30", "Transfer Material: Operation number 30 not found"}, // outside the range
        {"Operation No", "20", "Warning: Item STEEL" + inPlanning},
        {"Item ID", "BOLT", "Warning: Item BOLT" + inPlanning},
        {"Item ID", "BOLT-OLD", noItem},
        {"Item ID", "NOTHING", noItem},
    };
    // The form is not reset between the cases, so a refusal that left something behind would show
    // in a later case or in the line stored at the end.
    for (const auto& [entry, typed, refusal] : cases) {
        EXPECT_EQ(said(form.type(entry, typed)), refusal);
        EXPECT_EQ(form.focus(), entry);
    }
    form.press("OK");
    // The line still has what was typed before the refusals, and the final 0 means that it has no
    // plan link.
    EXPECT_EQ(lines(transfer, "OrderLineNo, ItemID, Qty, InvDiscAmt"), "10 STEEL 5 0");
}

TEST_F(TransferLines, WithTheTickOnlyPlannedItemsPassAndChangingItStartsTheItemAfresh)
{
    // Plans BOLT for operation 20 as well, in the order that is found by its estimate of 50.5. The
    // same item then has two plan rows, and the line must link to the one of its operation.
    execute("insert into DBA.MF_OrderDtlMat (Sys2, OperNo, ItemID, UnitID, Qty_Est) "
            "select Sys2, 20, 'BOLT', 'EA', 7 from DBA.MF_OrderDtlMat where Qty_Est = 50.5");
    const std::string transfer = movement("MTP", "MO-1001", "WH1", "LINE1");
    Desk form = addPlanned(transfer, "BOLT");
    // WASHER is not planned, so with the tick set the entry falls back to BOLT.
    EXPECT_EQ(form.type("Item ID", "WASHER").value("Item ID"), "BOLT");
    // message() takes the question without confirming it, and the tick has to stay as it was.
    form.tick("Use Item from planning", false).message();
    EXPECT_EQ(form.value("Use Item from planning"), "1");

    // BOLT is planned for both operations, so it survives the change, but its quantity becomes the
    // 7 of operation 20.
    form.type("Operation No", "20").press("OK");
    EXPECT_EQ(lines(transfer, std::string("Qty, ") + plannedItem), "7 20:BOLT") << "the other operation's plan";

    form = addPlanned(transfer, "NUT");
    form.tick("Use Item from planning", false).confirm();
    // Joining the three values checks in one go that they are all empty.
    EXPECT_EQ(form.value("Item ID") + form.value("Description") + form.value("Unit ID"), "");
    form.type("Item ID", "WASHER").type("Quantity", "24").press("OK");
    // The leading semicolon shows that this is the second line of the document. 24 washers give a
    // secondary quantity of 2, and without the tick there is no plan link.
    EXPECT_THAT(lines(transfer, "ItemID, Qty2, UsePlanItem, InvDiscAmt"), HasSubstr("; WASHER 2 0 0"));
}

TEST_F(TransferLines, AnOrderLineBringsItsItemAndLimitsTheQuantityToWhatIsOutstanding)
{
    const std::string transfer = movement("MT", "PTO-03-0002", "WH1", "LINE1");
    Desk form = addLine(transfer);
    EXPECT_EQ(said(form.type("Order Line No", "9")), "Transfer Material: Line No. 9 is not found");
    form.lookUp("Order Line No").openRow("Item ID", "NUT");
    EXPECT_EQ(form.value("Quantity"), "60.0000") << "half has been moved";
    EXPECT_EQ(said(form.type("Quantity", "61")), "Warning: Maximum outstanding order quantity = 60 EA");
    // A refused quantity is emptied; it is not cut down to the 60 that would be allowed.
    EXPECT_EQ(form.value("Inventory Qty"), "0.0000");
    form.type("Quantity", "60").press("OK");
    // The order line brings the plan link with it, although the clerk has not touched the tick.
    EXPECT_EQ(lines(transfer, std::string("OrderNo, OrderLineNo, Qty, UsePlanItem, ") + plannedItem),
              "PTO-03-0002 2 60 1 10:NUT");
    // The stored line took all 60, but when it is opened again its own quantity is not counted as
    // used.
    EXPECT_EQ(changeLine(transfer).value("Outstanding Order Qty"), "60.0000");
}

TEST_F(TransferLines, AnotherOrderLineWithTheSameItemBringsItsOwnLimitAndPiecesAreProposedByTheirVolume)
{
    execute("update DBA.PSTransDtl set ItemID = 'TIMBER', UnitID = 'PC', QT = 3 * LineNo, Qty = 1.5 * LineNo, "
            "Length_ = 2, Width_ = 0.5, Height = 0.5 "
            "where Sys = (select Sys from DBA.PSTransHdr where TrNo = 'PTO-03-0003')");
    const std::string transfer = movement("MT", "PTO-03-0003", "WH1", "LINE1");
    Desk form = addLine(transfer);
    EXPECT_EQ(form.type("Order Line No", "1").value("Quantity"), "3.0000");
    EXPECT_EQ(form.type("Order Line No", "2").value("Quantity"), "6.0000");
    EXPECT_FALSE(form.isEnabled("Unit ID"));
    // At length 1 a piece is 0.25 M3 and six make 1.5. At length 3 they would make 4.5, which
    // exceeds the 3 M3 of the order line.
    EXPECT_EQ(form.type("Length", "1").value("Inventory Qty"), "1.5000");
    EXPECT_EQ(said(form.type("Length", "3")), "Warning: Maximum outstanding order quantity = 3 M3");
}

TEST_F(TransferLines, MoreThanTheStockIsRefusedOrWhereItMayGoNegativeFlagged)
{
    Desk form = addPlanned(movement("MTP", "MO-1001", "WH2", "LINE1"), "BOLT");
    EXPECT_EQ(form.value("Quantity"), "10.0000");
    EXPECT_EQ(said(form.type("Quantity", "11")),
              "Warning: Item's quantity in this location is not enough.|Maximum available quantity = 10 EA");

    // This location may go below zero, so 6 pieces are accepted and flagged. The flag is worked
    // out afresh on each save and disappears when the line is lowered to 5.
    const std::string transfer = movement("MTP", "MO-1001", "WHNEG", "LINE1");
    form = addPlanned(transfer, "BOLT");
    EXPECT_TRUE(form.shows("( Allow Minus )"));
    form.type("Quantity", "6").press("OK");
    EXPECT_EQ(lines(transfer, "Qty, Minus_"), "6 1");
    changeLine(transfer).type("Quantity", "5").press("OK");
    EXPECT_EQ(lines(transfer, "Qty, Minus_"), "5 0");

    form = addLine(transfer).type("Operation No", "20").tick("Use Item from planning").type("Item ID", "STEEL");
    EXPECT_EQ(form.value("Quantity"), "0.0000") << "a stock of -10 is no proposal";
}

TEST_F(TransferLines, OfTwoClerksWhoTakeTheLastMotorOneIsRefusedAndKeepsHisForm)
{
    Clerk colleague = signIn("approver1");
    const std::string mine = movement("MTP", "MO-1001", "WH2", "LINE1");
    const std::string his = movement("MTP", "MO-1002", "WH2", "LINE1");
    Desk first = addLine(mine);
    Desk second = open(colleague, Request::insert, his);
    // Both forms are filled in before either is saved, so the check on typing finds the motor for
    // both and the refusal has to come from OK.
    for (Desk* form : {&first, &second})
        form->type("Operation No", "10").type("Item ID", "MOTOR").type("Quantity", "1").type("Remarks", "urgent");

    first.press("OK");
    EXPECT_EQ(said(second.press("OK")), "Warning: Not enough stock of MOTOR at WH2: 1 EA short.");
    // The slash keeps the two documents apart and shows that the refused one has no line.
    EXPECT_EQ(lines(mine, "ItemID") + "/" + lines(his, "ItemID"), "MOTOR/");
    // The refused form can be used further, and another item does not wipe the remarks.
    second.type("Item ID", "RIVET");
    EXPECT_EQ(second.value("Remarks"), "urgent");
}

TEST_F(TransferLines, TwoClerksTogetherDoNotExceedAnOrderLine)
{
    Clerk colleague = signIn("approver1");
    const std::string his = movement("MT", "PTO-03-0001", "WH1", "LINE1");
    Desk first = addLine(movement("MT", "PTO-03-0001", "WH1", "LINE1")).type("Order Line No", "1");
    // Both forms read the outstanding quantity before either line is stored.
    Desk second = open(colleague, Request::insert, his).type("Order Line No", "1");

    first.type("Quantity", "20").press("OK");
    // The second clerk has typed no quantity, so OK tests the old proposal against what is
    // outstanding now. That is 4, because the first line has taken 20 of 24.
    EXPECT_EQ(said(second.press("OK")), "Warning: Maximum outstanding order quantity = 4 EA");
    EXPECT_EQ(lines(his, "Qty"), "");
    second.type("Quantity", "4").press("OK");
    EXPECT_EQ(lines(his, "Qty"), "4");
}

TEST_F(TransferLines, LotsThatAColleagueHasOvertakenStayTheLinesQuantityUntilTheyAreLowered)
{
    Clerk colleague = signIn("approver1");
    const std::string his = movement("MT", "PTO-03-0006", "WHLOT", "CELL1");
    Desk first = addLine(movement("MT", "PTO-03-0006", "WHLOT", "CELL1")).type("Order Line No", "1");
    Desk second = open(colleague, Request::insert, his).type("Order Line No", "1");
    addLot(first, "P-1", "7");
    first.press("OK");
    // The order line asks for 10 L. This form was opened before the colleague's 7 L were stored,
    // so it still accepts a lot of 10, which is written at once.
    addLot(second, "P-2", "10");

    const std::string refusal = "Warning: Maximum outstanding order quantity = 3 L";
    EXPECT_EQ(said(second.press("OK")), refusal);
    // Coming back from the lot form repeats the check, even when nothing was changed there.
    EXPECT_EQ(said(second.press("Edit").press("Cancel")), refusal);
    second.press("Edit");
    EXPECT_EQ(lines(his, "Qty"), "10") << "the form has emptied its quantity, but the lot is still there";
    // Lowering the lot to the 3 L that are left is the way out. The first OK closes the lot form
    // and the second one the line.
    second.type("Quantity", "3").press("OK").press("OK");
    EXPECT_EQ(lines(his, "Qty") + ", " + lots(his), "3, 1 P-2 3");
}

TEST_F(TransferLines, PiecesAreNotSavedWithoutTheirDimensions)
{
    const std::string transfer = movement("MTP", "MO-1001", "WH1", "LINE1");
    Desk form = addLine(transfer).type("Operation No", "10").type("Item ID", "TIMBER").type("Quantity", "3");
    // OK leads to the first dimension that is missing, so the form cannot store a volume that is
    // not yet known.
    EXPECT_EQ(form.press("OK").focus(), "Length");
    EXPECT_EQ(form.type("Length", "2").type("Width", "0.5").press("OK").focus(), "Height");
    form.type("Height", "0.1").press("OK");
    // 3 pieces of 2 x 0.5 x 0.1 make 0.3 M3.
    EXPECT_EQ(lines(transfer, "QT, UnitID, Qty"), "3 PC 0.3000");
}

TEST_F(TransferLines, ALotLineTakesItsQuantityFromLotsThatAreThereAndThatTheOrderAsksFor)
{
    const std::string transfer = movement("MT", "PTO-03-0006", "WHLOT", "CELL1");
    Desk form = addLine(transfer).type("Order Line No", "1");
    // The quantity of a lot line is the sum of its lots, so neither it nor its unit can be changed
    // directly.
    EXPECT_FALSE(form.isEditable("Quantity") || form.isEnabled("Unit ID"));

    form.press("ADD");
    // R-1 is in stock at WHLOT, but as a lot of RESIN, so the item has to be checked along with
    // the location.
    EXPECT_EQ(said(form.type("Lot ID", "R-1")), "Warning: There is no lot R-1 of PAINT at WHLOT.");
    EXPECT_THAT(form.lookUp("Lot ID").column("Lot ID"), ElementsAre("P-1", "P-2"));
    EXPECT_EQ(form.openRow("Lot ID", "P-1").value("Quantity"), "10.0000");
    form.type("Quantity", "6").press("OK");
    form.press("ADD").type("Lot ID", "P-2");
    // The order asks for 10 L and P-1 has taken 6, which leaves 4. After the refusal OK stores
    // those 4.
    EXPECT_EQ(said(form.type("Quantity", "5")), "Warning: Maximum available quantity = 4 L");
    form.press("OK").press("OK");
    EXPECT_EQ(lines(transfer, "QT, UnitID, Qty"), "10 L 10");
    EXPECT_EQ(lots(transfer), "1 P-1 6; 1 P-2 4");

    form = changeLine(transfer).type("Remarks", "typed first");
    form.selectRow("Lot ID", "P-2").press("Delete").confirm();
    // With P-2 deleted, P-1 may rise from 6 to the full 10, so the lot being edited must not count
    // against its own limit.
    form.press("Edit").type("Quantity", "10").press("OK");
    EXPECT_FALSE(form.isEnabled("Cancel")) << "the lots are written";
    form.press("OK");
    // The remarks were typed before the lots were changed, and writing the lots must not lose
    // them.
    EXPECT_EQ(lines(transfer, "Qty, Remarks") + ", " + lots(transfer), "10 typed first, 1 P-1 10");
}

TEST_F(TransferLines, ANewLinesLotsGoWithAnotherItemAndWithCancel)
{
    const std::string transfer = movement("MTP", "MO-1003", "WHLOT", "CELL1");
    Desk form = addLine(transfer).type("Operation No", "20").type("Item ID", "RESIN");
    form.press("ADD").type("Lot ID", "R-1");
    EXPECT_EQ(said(form.type("Quantity", "21")), "Warning: Maximum available quantity = 20 KG");
    form.press("OK");
    addLot(form, "R-2", "50");
    // The lots of 20 and 50 are already stored, so the form has to leave out its own line when it
    // works out what is available.
    EXPECT_EQ(form.value("Quantity"), "70.0000") << "all the stock, which the stored line must not count against";

    // Confirming the tick drops the item, and its lots leave the database at once, without waiting
    // for OK.
    form.tick("Use Item from planning").confirm();
    EXPECT_EQ(lots(transfer), "");
    form.type("Item ID", "PAINT");
    EXPECT_THAT(form.column("Lot ID"), ElementsAre());
    addLot(form, "P-1", "3");
    EXPECT_EQ(lots(transfer), "1 P-1 3");
    // On a new line Cancel stays available after lots are written, and takes them away together
    // with the line.
    form.press("Cancel").confirm();
    EXPECT_EQ(lines(transfer, "ItemID") + lots(transfer), "");
}

TEST_F(TransferLines, GoodsBecomeLotsAtAToLocationThatAloneKeepsThem)
{
    // WH1 does not keep this item by lot but CELL1 does, so the clerk makes up the lot numbers and
    // the limit applies to their sum: 25 L less 20 leaves 5.
    const std::string transfer = movement("MTP", "MO-1003", "WH1", "CELL1");
    Desk form = addLine(transfer).type("Operation No", "10").type("Item ID", "PAINT");
    addLot(form, "NEW-1", "20");
    form.press("ADD").type("Lot ID", "NEW-2");
    EXPECT_EQ(said(form.type("Quantity", "6")), "Warning: Maximum available quantity = 5 L");
    form.press("OK").press("OK");
    // These lots are stored with a leading 2, where lots taken from existing stock have a 1.
    EXPECT_EQ(lots(transfer), "2 NEW-1 20; 2 NEW-2 5");
}

TEST_F(TransferLines, WhereStockMayGoNegativeOnlyAStoredLineShowsLotsAndLookingAtThemKeepsItsQuantity)
{
    execute("update DBA.INLocation set AllowMinus = 1 where LocationID = 'WHLOT'");
    const std::string transfer = movement("MTP", "MO-1001", "WHLOT", "LINE1");
    Desk form = addLine(transfer).type("Operation No", "10").type("Item ID", "PAINT");
    EXPECT_FALSE(form.isShown("ADD"));
    form.choose("Unit ID", "CAN").type("Quantity", "2").press("OK");

    // The line has a quantity but no lots. Opening the lot form and leaving it must not replace
    // that quantity with an empty sum; 2 cans of 5 L stay 10.
    changeLine(transfer).press("ADD").press("Cancel").press("OK");
    EXPECT_EQ(lines(transfer, "QT, UnitID, Qty"), "2 CAN 10");
}

TEST_F(TransferLines, ALineWithoutLotsCanStillBeCancelledAfterALookAtTheLotForm)
{
    const std::string transfer = movement("MT", "PTO-03-0006", "WHLOT", "CELL1");
    // Copying the order gives a line without lots, a state that typing in the form would not leave
    // behind.
    execute("call DBA.MF_CopyPTO2MT('PLANT1', $1, 'PTO-03-0006')",
            {ask("select Sys from DBA.INTransHdr where TrNo = $1", {transfer})});
    Desk form = changeLine(transfer);
    // Nothing was written in the lot form, so Cancel still closes the line without asking.
    form.press("ADD").press("Cancel").press("Cancel");
    EXPECT_FALSE(form.isOpen());
}

TEST_F(TransferLines, ALockedLineAndItsLotsCanOnlyBeLookedAt)
{
    for (const char* locked : {"MTP-03-0001", "MTP-03-0003", "MTS-03-0001"}) // approved, void, signed by one
        EXPECT_FALSE(changeLine(locked).isEnabled("OK")) << locked;
    // The counterpart to the loop above, which would also pass if OK were disabled for every
    // document.
    EXPECT_TRUE(changeLine("MTP-03-0002").isEnabled("OK"));

    for (const Request request : {Request::change, Request::view}) {
        Desk form = open(clerk, request, "MTP-03-0004");
        EXPECT_FALSE(form.isEnabled("ADD") || form.isEnabled("Delete") || form.isEditable("Colour"));
        // Edit still opens the lot form on a locked line, but its quantity cannot be changed.
        EXPECT_FALSE(form.press("Edit").isEditable("Quantity"));
        form.press("OK");
        EXPECT_EQ(form.isEnabled("OK"), request == Request::view);
        EXPECT_FALSE(form.press("Cancel").isOpen());
    }

    // The same document could be changed a moment ago, so the period alone makes the difference.
    // The setting stays with the clerk, which is why this check comes last.
    clerk.context.currentPeriod = 2;
    EXPECT_FALSE(changeLine("MTP-03-0002").isEnabled("OK")) << "the period is restricted";
}

TEST_F(TransferLines, AnApprovalGivenWhileTheLineIsOpenStopsItsLotsAndItsOk)
{
    const std::string transfer = movement("MTP", "MO-1003", "WHLOT", "CELL1");
    Desk form = addPlanned(transfer, "RESIN");
    addLot(form, "R-1", "5");
    form.press("OK");

    // The lot is changed before the approval, so the form has unfinished work when the document is
    // locked.
    form = changeLine(transfer).press("Edit").type("Quantity", "4").press("OK");
    approve(transfer);
    // Each button is tried because the form was opened before the approval and has to ask for the
    // state of the document every time.
    EXPECT_EQ(said(form.press("ADD")), ": Cannot insert approved transaction detail");
    EXPECT_EQ(said(form.press("Delete")), ": Cannot delete approved transaction detail");
    EXPECT_EQ(said(form.press("OK")), ": Cannot insert/update approved transaction detail");
    // Cancel was off after lots were written in an earlier test. Here the refused OK must make it
    // available, or the clerk could not leave the form.
    EXPECT_FALSE(form.press("Cancel").isOpen());
}

TEST_F(TransferLines, FromTheListALineIsTypedInReadingOrderAndDeletedAgain)
{
    Desk desk = clerk.open(tTransferMaterialtoProd);
    desk.openRow("No", "MTP-03-0002").press("Insert");
    EXPECT_EQ(desk.focus(), "Operation No");
    EXPECT_EQ(desk.type("Operation No", "10").key(Key::tab).focus(), "Item ID");
    EXPECT_EQ(desk.type("Item ID", "RIVET", Key::enter).focus(), "Quantity");
    desk.type("Quantity", "7", Key::ok);
    // The list selects the line just added, and the Delete below relies on that.
    EXPECT_EQ(desk.selected("Item ID", "Lines"), "RIVET");
    // The new line gets number 5 after 1 and 3.
    EXPECT_EQ(lines("MTP-03-0002", "LineNo, ItemID, Qty"), "1 NUT 24; 3 WASHER 50; 5 RIVET 7");

    desk.press("Delete").confirm();
    EXPECT_THAT(desk.column("Item ID", "Lines"), ElementsAre("NUT", "WASHER"));
}

TEST_F(TransferLines, EachRightTakesItsControlAway)
{
    const std::string transfer = movement("MTP", "MO-1001", "WH1", "LINE1");
    Desk form = addLine(transfer).type("Item ID", "WASHER");
    const auto inReach = [&] {
        return std::vector{form.isShown("Use Item from planning"), form.isEnabled("Secondary Qty"),
                           form.isEnabled("Unit ID"), form.isEnabled("Scrap %")};
    };
    EXPECT_THAT(inReach(), testing::Each(true));
    // The rights are taken away while the form is open. Typing another item must make the form
    // apply them, without being opened again.
    execute("call DBA.RevokeRights('clerk', 'FTransferMaterialtoProdDtl', 'UseBom|SecondaryQty|UnitID|Extra Field')");
    form.type("Item ID", "CABLE");
    EXPECT_THAT(inReach(), testing::Each(false));
}

} // namespace
} // namespace qarvo
