// Where the header forms of the four kinds of movement differ, and what only some of them do.
#include "movements/movement_forms.h"
#include "returnorders/materials/material_return_order.h"

namespace qarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

TEST_F(MovementForms, EachKindTestsTheTypedLocationItsOwnWay)
{
    // LOOSE belongs to no warehouse and FARCRIB to a foreign one. Both track lots, so the tool
    // forms cannot turn them down for the lot and have to decide by the warehouse.
    execute("insert into DBA.INLocation (LocationID, WarehouseID, LotTracked) values"
            " ('LOOSE', '', 1), ('FARCRIB', 'DEPOT', 1)");
    // The reference member binds to the demo kind itself, so the rows hold no copies.
    const struct {
        const DemoMovements& kind;
        std::string typed;
        std::string outcome; ///< "taken", the refusal, or nothing for a silent one
    } cases[] = {
        {materialTransfers, "WHBLOCK", ""},
        {materialTransfers, "WHFAR", ""},
        {materialTransfers, "LOOSE", ""},
        {materialTransfers, "LINE1", "Items cannot be transfered onto itself"},
        {materialReturns, "NOWHERE", ""},
        {materialReturns, "WHFAR", ""},
        {materialReturns, "LOOSE", "taken"},
        {materialReturns, "LINE1", "Items cannot be transfered into itself"},
        {toolTransfers, "WH1", "Cannot change From LocationID. This location doesn't use lot."},
        {toolTransfers, "FARCRIB", ""},
        {toolTransfers, "CELL1", "Items cannot be transfered onto itself"},
        {toolReturns, "WH1", "Cannot change To LocationID. This location doesn't use lot."},
        {toolReturns, "FARCRIB", ""},
        {toolReturns, "LOOSE", "taken"},
    };
    for (const auto& [kind, typed, outcome] : cases) {
        SCOPED_TRACE(kind.name + " " + typed);
        // The kind's own store is typed first to give the entry a good value, to which a refused
        // location must fall back.
        Desk form = insertForProduction(kind).type(kind.storeEntry, kind.store).type(kind.storeEntry, typed);
        const bool isTaken = outcome == "taken";
        EXPECT_EQ(form.hasMessage() ? form.message().text : "", isTaken ? "" : outcome);
        // A silent refusal shows no message, so the value and the focus have to tell it from a
        // location that was taken.
        EXPECT_EQ(form.value(kind.storeEntry), isTaken ? typed : kind.store);
        EXPECT_EQ(form.focus() == kind.storeEntry, !isTaken);
        form.press("Cancel");
    }
}

TEST_F(MovementForms, OfAFloorInAForeignWarehouseAToolTransferSaysNothingAndAToolReturnThatItIsTheFloor)
{
    // A transfer asks about the warehouse before it compares the two ends, a return the other way round.
    execute("update DBA.INLocation set WarehouseID = 'DEPOT' where LocationID = 'CELL1'");
    const std::pair<const DemoMovements&, std::string> cases[] = {
        {toolTransfers, ""}, {toolReturns, "Items cannot be transfered into itself"}};
    for (const auto& [kind, refusal] : cases) {
        SCOPED_TRACE(kind.name);
        // The floor is now wrong in two ways: it is the other end of the movement and it lies in
        // DEPOT. Which refusal appears tells which test came first.
        Desk form = insertForProduction(kind).type(kind.storeEntry, kind.store).type(kind.storeEntry, kind.floor);
        EXPECT_EQ(form.hasMessage() ? form.message().text : "", refusal);
        EXPECT_EQ(form.value(kind.storeEntry), kind.store);
    }
}

TEST_F(MovementForms, MaterialsNeedARunningProductionOrderAndToolsAnApprovedOne)
{
    // Separates the two conditions: RW-1009 loses its approval but materials still take it, while
    // MO-1008 leaves the running status and tools still take it.
    execute("update DBA.MF_OrderHdr set Approved = 0 where TrNo = 'RW-1009';"
            "update DBA.MF_OrderHdr set Status = 2 where TrNo = 'MO-1008'");
    // All numbers are typed into one form. A refused number does not stay in the entry, so a
    // number counts as taken if the entry still shows it afterwards.
    const auto ordersTakenBy = [&](const DemoMovements& kind) {
        std::vector<std::string> taken;
        Desk form = insert(kind).choose("Transaction Type", kind.productionType);
        for (const char* number : {"MO-1005", "MO-1007", "MO-1008", "RW-1009", "NOWHERE"})
            if (form.type("Production Order No", number).value("Production Order No") == number)
                taken.emplace_back(number);
        return taken;
    };
    EXPECT_THAT(ordersTakenBy(materialTransfers), ElementsAre("RW-1009"));
    EXPECT_THAT(ordersTakenBy(materialReturns), ElementsAre("RW-1009"));
    EXPECT_THAT(ordersTakenBy(toolTransfers), ElementsAre("MO-1007", "MO-1008"));
    EXPECT_THAT(ordersTakenBy(toolReturns), ElementsAre("MO-1007", "MO-1008"));
}

TEST_F(MovementForms, TransfersStartWithTheUsersDefaultTypeAndReturnsWaitForAChoice)
{
    for (const DemoMovements& kind : {materialTransfers, materialReturns, toolTransfers, toolReturns}) {
        SCOPED_TRACE(kind.name);
        clerk.context.inTrType = kind.code;
        Desk form = insert(kind);
        // The store is where a transfer starts and where a return ends, so the caption of its
        // entry tells the two apart.
        const bool isTransfer = kind.storeEntry == "From Location ID";
        EXPECT_EQ(form.value("Transaction Type"), isTransfer ? kind.orderType : "");
        EXPECT_TRUE(form.isShown(kind.orderEntry));
        // The order entry is visible in either case, but can be used only once there is a type. A
        // return ignores the default and starts without one.
        EXPECT_EQ(form.isEnabled(kind.orderEntry), isTransfer);
    }
}

TEST_F(MovementForms, WithoutARateOnlyAToolTransferTakesItsOrderAndCopiesItOnceThereIsOne)
{
    // Lends both types the rate type of PTOB, for which the forms then report that a rate is
    // missing.
    execute("update DBA.QZTrType set XRType = (select XRType from DBA.QZTrType where TrType = 'PTOB')"
            " where TrType in ('MT', 'TT')");
    Desk material = insertForOrder(materialTransfers);
    EXPECT_THAT(material.message().text, StartsWith("Commercial Standard Rate"));
    // A material transfer keeps the order out of reach until there is a rate; the tool transfer
    // below accepts the number at once.
    EXPECT_FALSE(material.isEnabled("Transfer Order No"));

    Desk tools = insertForOrder(toolTransfers);
    tools.message();
    tools.type("Trf Order Tool No", toolTransfers.order);
    // The order's number has been accepted, but its lines have not been copied, so there is
    // nothing to finish yet.
    EXPECT_FALSE(tools.isEnabled("OK"));
    // Typing a rate by hand makes up for the copying, without the order being typed again.
    tools.type("Exchange Rate ID", "3");
    EXPECT_THAT(tools.column("Tool ID"), ElementsAre("DRILL", "DRILL", "SAW"));
    EXPECT_TRUE(tools.isEnabled("OK"));
}

TEST_F(MovementForms, ForAProductionOrderTheStoreAndTheOperationsWaitForARate)
{
    execute("update DBA.QZTrType set XRType = (select XRType from DBA.QZTrType where TrType = 'PTOB')"
            " where TrType = 'MTP'");
    Desk form = insert(materialTransfers).choose("Transaction Type", materialTransfers.productionType);
    EXPECT_THAT(form.message().text, StartsWith("Commercial Standard Rate"));
    // Asks the form afresh at each call, so the same four entries can be compared before and after
    // the rate is typed. The last is the floor's end, which stays closed both times.
    const auto inReach = [&] {
        return std::vector{form.isEnabled("Production Order No"), form.isEnabled("From Oper No"),
                           form.isEnabled("From Location ID"), form.isEnabled("To Location ID")};
    };
    EXPECT_THAT(inReach(), ElementsAre(false, false, false, false));
    form.type("Exchange Rate ID", "3");
    EXPECT_THAT(inReach(), ElementsAre(true, true, true, false)) << "the floor's end comes from the production order";
    form.type("From Location ID", "WH1").type("Production Order No", "MO-1001");
    EXPECT_TRUE(form.isEnabled("Insert"));
}

TEST_F(MovementForms, AnUnknownOrderOpensThePickerOfMaterialTransfersAndToolReturns)
{
    // No order is numbered "?", so typing it is the way to the picker.
    Desk transfer = insertForOrder(materialTransfers).type("Transfer Order No", "?");
    // Choosing a row here copies the order's lines at once.
    EXPECT_THAT(transfer.openRow("No", "PTO-03-0001").column("Item ID"), ElementsAre("BOLT", "NUT"));

    Desk tools = insertForOrder(toolReturns).type("Return Order Tool No", "?").openRow("No", "TRO-03-0001");
    EXPECT_EQ(tools.value("Return Order Tool No"), "TRO-03-0001");
    // In a tool return the picker fills in the number only. The lines come when the same number is
    // typed into the entry.
    EXPECT_THAT(tools.column("Tool ID"), IsEmpty());
    EXPECT_THAT(tools.type("Return Order Tool No", "TRO-03-0001").column("Tool ID"), ElementsAre("DIE"));

    // The order entry is still shown, which means that the form is in front and no picker has
    // covered it.
    for (const DemoMovements& kind : {materialReturns, toolTransfers})
        EXPECT_TRUE(insertForOrder(kind).type(kind.orderEntry, "?").isShown(kind.orderEntry)) << kind.name;
}

TEST_F(MovementForms, TheOperationRangeKeepsToTheProductionOrderAndBindsTheLines)
{
    Desk form = insertForProduction(materialTransfers).type("From Location ID", "WH1");
    EXPECT_EQ(form.value("From Oper No") + "-" + form.value("To Oper No"), "10-30");
    // 20 is one of the order's operations and is taken. 15 is none, so the entry goes back to 20.
    form.type("From Oper No", "20").type("From Oper No", "15");
    EXPECT_EQ(form.value("From Oper No"), "20");

    form.press("Insert").lookUp("Operation No");
    // With the range now 20 to 30, the picker of the line form offers those two and leaves out 10.
    EXPECT_EQ(form.column(form.headers().front()).size(), 2U);

    Desk tools = insertForProduction(toolTransfers).type("To Oper No", "10");
    // Another production order brings its own range, so the 10 typed before gives way to the last
    // operation of MO-1003.
    EXPECT_EQ(tools.type("Production Order No", "MO-1003").value("To Oper No"), "20");
    // Even a number that is refused resets the range: the 10 typed just before is 20 again.
    EXPECT_EQ(tools.type("To Oper No", "10").type("Production Order No", "NOWHERE").value("To Oper No"), "20");
    EXPECT_FALSE(open(toolTransfers, toolTransfers.unapproved).isEnabled("From Oper No"));
    EXPECT_FALSE(insertForProduction(materialReturns).isShown("From Oper No"));
}

TEST_F(MovementForms, FromTheListMaterialGoesToAnOperationAndPartOfItComesBack)
{
    // Goes the whole way from the list to the saved document and returns its number. The list is
    // passed as a function because the two kinds differ only in that, in the type and in the
    // store's caption.
    const auto move = [&](void (*list)(), const DemoMovements& kind, const std::string& quantity) {
        Desk desk = clerk.open(list).key(Key::insert).choose("Transaction Type", kind.productionType);
        // Enter in the picker takes the row it opens on.
        desk.lookUp("Production Order No").key(Key::enter).type(kind.storeEntry, "WH1");
        desk.press("Insert")
            .type("Operation No", "10")
            .type("Item ID", "WASHER")
            .type("Quantity", quantity)
            .press("OK");
        EXPECT_THAT(desk.column("Item ID"), ElementsAre("WASHER"));
        return desk.press("OK").selected("No");
    };
    EXPECT_EQ(move(tTransferMaterialtoProd, materialTransfers, "30"), "MTP-03-0006");
    EXPECT_EQ(move(tReturnMaterialtoWH, materialReturns, "12"), "MRP-03-0004");
    // 30 went out and 12 came back, so 982 means that the store began with 1000. The movements
    // count although the test presses neither Approve nor Post.
    EXPECT_EQ(ask("select EndQty from DBA.vINItemBalance where (ItemID, LocationID, PeriodID) = ('WASHER', 'WH1', 3)")
                  .asInt(),
              982);
}

TEST_F(MovementForms, AReturnOrderIsCopiedCutDownApprovedAndPostedAndShowsWhatHasComeBack)
{
    Desk returns = clerk.open(tReturnMaterialtoWH).key(Key::insert);
    returns.choose("Transaction Type", materialReturns.orderType)
        .lookUp("Return Order No")
        .openRow("No", "PRO-03-0001");
    // The first OK closes the line, the second the form, which leads back to the list.
    returns.press("Change").type("Quantity", "7").press("OK").press("OK");
    EXPECT_EQ(returns.press("Approve").press("Post").selected("P"), "Posted");

    // Seen from the order, the new return is listed under the number it was given on saving.
    Desk order = clerk.open(tReturnOrder).openRow("No", "PRO-03-0001").press("Returned");
    EXPECT_THAT(order.column("No"), ElementsAre("MR-03-0002"));
    // A second return against the same order offers only what is still open: of 10 ordered, 7 have
    // come back, which leaves 3.
    EXPECT_THAT(insertForOrder(materialReturns).type("Return Order No", "PRO-03-0001").column("Qty"),
                ElementsAre("3.0000"));
}

TEST_F(MovementForms, AProductionOrderWithoutAProjectDoesNotKeepThatOfTheOneBefore)
{
    execute("update DBA.MF_OrderHdr set ProjectID = '' where TrNo = 'RW-1009'");
    Desk form = insertForProduction(materialTransfers);
    // Without a project to begin with, the empty value below would prove nothing.
    ASSERT_NE(form.value("Project ID"), "");
    EXPECT_EQ(form.type("Production Order No", "RW-1009").value("Project ID"), "");
}

TEST_F(MovementForms, AProductionOrdersUnknownProjectIsNotTaken)
{
    execute("update DBA.MF_OrderHdr set ProjectID = 'GONE' where TrNo = 'MO-1003'");
    Desk form = insert(toolReturns).choose("Transaction Type", toolReturns.productionType);
    // MO-1004 puts P-200 into the entry first. The unknown project of MO-1003 must leave it there,
    // whereas an empty project clears the entry.
    form.type("Production Order No", "MO-1004").type("Production Order No", "MO-1003");
    EXPECT_EQ(form.value("Project ID"), "P-200");
}

TEST_F(MovementForms, OkOnALockedMovementClosesItAndChangesNoSignature)
{
    for (const std::string number : {"MTP-03-0003", "MTP-03-0001", "MTP-03-0004", "MTS-03-0001"}) {
        // Puts the number, the three flags and the sum of the signatures into one string, so a
        // single comparison notices a change in any of them. A movement without signatures has no
        // sum, which concat_ws simply leaves out.
        const std::string state = "concat_ws(' ', TrNo, Void_, Approved, Posted, (select sum(a.Approved)"
                                  " from DBA.INTransHdrApproval a where a.Sys = INTransHdr.Sys and a.Approved = 1))";
        const std::string before = stored(state, number);
        EXPECT_FALSE(open(materialTransfers, number).press("OK").isOpen()) << number;
        EXPECT_EQ(stored(state, number), before);
    }
}

TEST_F(MovementForms, ANumberIsTypedByHandWhereTheTypeSaysSoAlsoAfterTheFormWasLeft)
{
    Desk form = insert(materialTransfers).choose("Transaction Type", "Transfer numbered by hand");
    form.type("Production Order No", "MO-1001").type("From Location ID", "WH1").press("OK");
    // OK does not go through without a number and puts the cursor where it is missing.
    EXPECT_EQ(form.focus(), "Transaction No");
    // Opening a line writes the header first, although it has no number yet.
    form.press("Insert").press("Cancel");
    EXPECT_EQ(form.value("Transaction No"), "");
    form.press("Cancel").confirm();
    // The stored header bears a provisional number that starts with a colon, but the entry above
    // stayed empty and did not show it.
    ASSERT_THAT(newest("TrNo"), StartsWith(":"));

    open(materialTransfers, newest("TrNo")).type("Transaction No", "SLIP-7").press("OK");
    EXPECT_EQ(newest("TrNo"), "SLIP-7");

    // A number typed by hand does not outlive the change to a type that numbers by itself: the
    // document becomes MT-03-0002, not SLIP-8.
    Desk changedMind = insert(materialTransfers).choose("Transaction Type", "Transfer numbered by hand");
    changedMind.type("Transaction No", "SLIP-8").choose("Transaction Type", materialTransfers.orderType);
    changedMind.type("Transfer Order No", "PTO-03-0001").press("OK");
    EXPECT_EQ(newest("TrNo"), "MT-03-0002");
}

TEST_F(MovementForms, ANumberThatAnotherDocumentHasIsRefusedWhenTheHeaderIsFirstWrittenWithIt)
{
    Desk early = insert(materialTransfers).choose("Transaction Type", "Transfer numbered by hand");
    // MR-03-0001 belongs to a material return, so numbers must be unique across the kinds. The
    // clash is reported only once the location completes the header and it is about to be written.
    early.type("Transaction No", "MR-03-0001").type("Production Order No", "MO-1001").type("From Location ID", "WH1");
    EXPECT_EQ(early.message().text, "Transaction No already exists");
    EXPECT_EQ(early.focus(), "Transaction No");
    EXPECT_FALSE(early.isEnabled("Insert"));
    early.type("Transaction No", "SLIP-9");
    EXPECT_TRUE(early.isEnabled("Insert"));
    // The header was written as soon as the number was free, without OK being pressed.
    EXPECT_EQ(newest("TrNo"), "SLIP-9");

    // Here the number is left to the end, so the header is already stored under a provisional one
    // and the clash appears on OK.
    Desk late = insert(materialTransfers).choose("Transaction Type", "Transfer numbered by hand");
    late.type("Production Order No", "MO-1001").type("From Location ID", "WH1");
    late.type("Transaction No", "TTP-03-0001").press("OK");
    EXPECT_EQ(late.message().text, "Transaction No already exists");
    EXPECT_EQ(late.focus(), "Transaction No");
    // The refusal leaves the stored header with its provisional number.
    EXPECT_THAT(newest("TrNo"), StartsWith(":"));
    late.type("Transaction No", "SLIP-10").press("OK");
    EXPECT_EQ(newest("TrNo"), "SLIP-10");
}

TEST_F(MovementForms, ANewMovementIsApprovedAtOnceIfItsAuthorAsks)
{
    // Comes from the user's settings, not from the form, and must be set before the form opens.
    clerk.context.immediateApprove = true;
    insertForOrder(materialReturns).type("Return Order No", "PRO-03-0001").press("OK");
    // OK was the only button pressed, so the approval came with saving.
    EXPECT_EQ(stored("Approved", "MR-03-0002"), "1");
}

TEST_F(MovementForms, IssuedAndReturnedOpenBesideTheFormForTheSelectedLine)
{
    Desk form = open(materialTransfers, "MTP-03-0001").selectRow("Item ID", "STEEL");
    // Nothing of STEEL has come back, so there is nothing to show for this line.
    EXPECT_FALSE(form.isEnabled("Returned"));
    form.press("Issued");
    // Has to be fetched before the next window is started, since only the latest one can be asked
    // for.
    Desk issues = clerk.lastStarted();
    form.selectRow("Item ID", "BOLT").press("Returned");
    Desk returns = clerk.lastStarted();
    // The first window still shows STEEL although the form has moved on to BOLT: it keeps the line
    // it was opened for.
    EXPECT_THAT(issues.column("Item ID"), ElementsAre("STEEL"));
    EXPECT_THAT(returns.column("Transaction No"), ElementsAre("MRP-03-0001"));

    form.press("Unapprove");
    EXPECT_FALSE(form.isEnabled("Issued"));
    // This transfer was made against an order, not for production, and does not have the button at
    // all.
    EXPECT_FALSE(open(materialTransfers, "MT-03-0001").isShown("Returned"));
}

TEST_F(MovementForms, AToolThatCameBackIsListedAndKeepsItsTransferApproved)
{
    Desk form = open(toolTransfers, "TTP-03-0001");
    EXPECT_FALSE(form.isShown("Issued"));
    // One returned tool is enough to hold the approval of the whole transfer.
    EXPECT_FALSE(form.isEnabled("Unapprove"));
    // The button follows the selected line: DIE is still out, while GAUGE below has come back.
    EXPECT_FALSE(form.selectRow("Tool ID", "DIE").isEnabled("Returned"));
    form.selectRow("Tool ID", "GAUGE").press("Returned");
    EXPECT_THAT(clerk.lastStarted().column("Tr No"), ElementsAre("TRP-03-0001"));

    // Movements against orders have no production order, which is not the same as sharing one.
    Desk againstOrder = open(toolTransfers, "TT-03-0001");
    EXPECT_FALSE(againstOrder.isEnabled("Returned"));
    EXPECT_TRUE(againstOrder.isEnabled("Unapprove"));
}

TEST_F(MovementForms, AnUnplannedToolHasReturnedOnlyIfItCameBackItself)
{
    EXPECT_FALSE(open(toolTransfers, "TTP-03-0002").press("Approve").isEnabled("Returned"));

    // The line is added without a number of an order line, so only the tool itself, GAUGE 002, can
    // connect it with the transfer.
    execute("insert into DBA.INTransDtl (SiteID, Sys, LineNo, ItemID, String1, QT, Qty, UnitID) "
            "select SiteID, Sys, 3, 'GAUGE', '002', 1, 1, 'EA' from DBA.INTransHdr where TrNo = 'TRP-03-0002'");
    Desk form = open(toolTransfers, "TTP-03-0002").press("Returned");
    EXPECT_THAT(clerk.lastStarted().column("Tr No"), ElementsAre("TRP-03-0002"));
}

TEST_F(MovementForms, OnlyAToolTransferOffersImmediateApprovalToAUserWhoHasNotSetIt)
{
    for (const DemoMovements& kind : {materialTransfers, materialReturns, toolReturns})
        EXPECT_FALSE(insert(kind).isEnabled("Immediate Approve")) << kind.name;
    // A transfer that has already been saved does not offer it any more.
    EXPECT_FALSE(open(toolTransfers, toolTransfers.unapproved).isEnabled("Immediate Approve"));

    Desk form = insertForOrder(toolTransfers).type(toolTransfers.orderEntry, toolTransfers.order);
    EXPECT_EQ(form.value("Immediate Approve"), "0");
    // The refusal shows that the tick really led to an approval: it is the approval that objects
    // to lines without a quantity.
    EXPECT_EQ(form.tick("Immediate Approve").press("OK").message().text,
              "Access denied !|One or more item(s) has no quantity.");
}

TEST_F(MovementForms, CostsNeedThePriceRightOnTransfersAndUnitPricesAWarehouseThatShowsThem)
{
    // The right belongs to the form and not to the list, so it is revoked under the form's name.
    execute("call DBA.RevokeRights('clerk', 'FTransferMaterialtoProd', 'Price')");
    EXPECT_THAT(open(materialTransfers, "MTP-03-0002").headers(),
                ElementsAre("Item ID", "Description", "Qty", "UnitID", "Inventory Qty"));

    // The column depends on the location typed, not on a right: WHPRICE brings it and WH1 below
    // takes it away again.
    Desk form = insertForProduction(materialReturns).type("To Location ID", "WHPRICE");
    EXPECT_THAT(form.headers(), ElementsAre("Oper No", "Item ID", "Description", "Qty", "Unit", "Inv Qty", "COGS (USD)",
                                            "COGS (IDR)", "Unit Price"));
    EXPECT_THAT(form.type("To Location ID", "WH1").headers(), Not(Contains("Unit Price")));
    // Against an order, the first column refers to the order's line instead of the operation.
    EXPECT_EQ(open(materialReturns, "MR-03-0001").headers().front(), "Order LineNo");
}

TEST_F(MovementForms, AVoidMovementAndOneOpenedInARestrictedPeriodAreLocked)
{
    Desk voided = open(materialTransfers, "MTP-03-0003");
    // Set only after the void movement was opened, so that one is locked for being void alone and
    // the other for its period.
    clerk.context.currentPeriod = 2;
    for (Desk form : {voided, open(toolReturns, toolReturns.unapproved)}) {
        // Selects a line, without which the state of Change would say nothing about the lock.
        form.clickInto("Lines");
        for (const char* control : {"Date/Time", "Entity ID", "Production Order No", "Project ID", "Insert"})
            EXPECT_FALSE(form.isEnabled(control)) << control;
        // A line of a locked movement can still be opened.
        EXPECT_TRUE(form.isEnabled("Change"));
    }
}

} // namespace
} // namespace qarvo
