/*
 * Exercises the form for a single order line, for transfers and returns of both materials and
 * tools. The table of kinds holds what differs between them, and many tests run the same steps
 * over it. A test opens the form on a demo order, types into it as a clerk and then reads the
 * stored line back, since what the form shows and what is saved can differ. Settings and rights
 * are changed before the form that should obey them is opened. The later groups cover what happens
 * when the item is replaced and how quantities are converted between units.
 */
#include "orders/order_lines.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The demo order is the base class, so the initializers in the table start with it and the strings
// follow in the order declared here.
struct Kind : DemoOrders {
    // Rights are revoked under this name, so it must match the one the form checks.
    std::string procedure;
    std::string itemEntry;
    std::string newItem;
    // The location that a new line receives without anyone typing it.
    std::string destination;
    std::string duplicate; ///< on the open order already
    std::string duplicateNotice;
};

// Only the tool transfer calls its entry Tool ID and speaks of tools in its notice. The tool
// return uses the wording of the material forms.
const Kind kinds[] = {
    {transferOrders, "FTransferOrderDtl", "Item ID", "NUT", "LINE1", "BOLT",
     "Possible duplicate items in this document."},
    {returnOrders, "FReturnOrderDtl", "Item ID", "GASKET", "WH1", "NUT", "Possible duplicate items in this document."},
    {toolTransferOrders, "FTransferOrderToolsDtl", "Tool ID", "SAW", "CELL2", "GAUGE",
     "Possible duplicate tools in this document."},
    {toolReturnOrders, "FReturnOrderToolsDtl", "Item ID", "SAW", "TOOLCRIB", "GAUGE",
     "Possible duplicate items in this document."},
};

class OrderLines : public OrderLineTest {
protected:
    // Tries the line both ways, since change and removal refuse differently: the form opens with
    // its controls disabled, while a removal gives a message and closes. Cancel has to close the
    // form at once, without asking about the description typed before it.
    void expectLocked(const std::string& order)
    {
        SCOPED_TRACE(order);
        auto form = change(order);
        form.type("Description", "Not to be saved");
        for (const char* control : {"OK", "Qty", "Unit ID", "Colour", "ADD", "Delete"})
            EXPECT_FALSE(form.isEnabled(control)) << control;
        EXPECT_FALSE(form.press("Cancel").isOpen());

        auto deletion = openOrderLine(clerk, order, Request::remove);
        EXPECT_EQ(deletion.message().text, "This line is locked and cannot be deleted.");
        EXPECT_FALSE(deletion.isOpen());
    }
};

TEST_F(OrderLines, AreAddedChangedAndDeletedInEveryKind)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.procedure);
        const std::string order = kind.unapproved;
        auto form = add(order);
        EXPECT_EQ(form.title(), "Record Will Be Added");
        EXPECT_EQ(form.isShown("Prod. Order No"), kind.type == "PTO");
        // The type codes of the material kinds begin with P and those of the tool kinds with T.
        // Only materials have a secondary quantity here.
        EXPECT_EQ(form.isShown("Secondary Qty"), kind.type.starts_with('P'));
        EXPECT_EQ(form.press("OK").focus(), kind.itemEntry);

        // A duplicate is only warned about. The test replaces it through the look-up, so the line
        // that is saved has the new item.
        EXPECT_EQ(form.type(kind.itemEntry, kind.duplicate).message().text, kind.duplicateNotice);
        // The object of a call is evaluated before its arguments since C++17, so headers() already
        // reads the look-up that lookUp opened and not the form beneath it.
        form.lookUp(kind.itemEntry).openRow(form.headers().front(), kind.newItem);
        EXPECT_FALSE(form.type("Qty", "3").type("Remarks", "Soon").type("Colour", "BLUE").key(Key::ok).isOpen());
        // QT is the quantity in the chosen unit and Qty the same in the inventory unit. They are
        // equal here because the unit is EA.
        EXPECT_EQ(
            lastLine(order, "ItemID, LocationID, QT, UnitID, Qty, Remarks, String1, Changed_by, TransCode, PeriodID"),
            kind.newItem + " " + kind.destination + " 3 EA 3 Soon BLUE clerk 50 3");

        // The line number is kept so that the later steps reach this very line and not another one
        // with the same item.
        const int lineNo = std::stoi(lastLine(order, "LineNo"));
        Clerk colleague = signIn("approver1");
        auto again = openOrderLine(colleague, order, Request::change, lineNo);
        EXPECT_FALSE(again.isEditable(kind.itemEntry));
        // The quantity of 3 stays as typed and is converted anew: a BOX holds 12, so Qty becomes
        // 36. The stamp goes to the colleague who saved.
        again.choose("Unit ID", "BOX").press("OK");
        EXPECT_EQ(lastLine(order, "QT, UnitID, Qty, Changed_by"), "3 BOX 36 approver1");

        // The question is answered without confirming, so the line must stay, and must keep the
        // colleague's stamp. Only confirm() removes it.
        openOrderLine(clerk, order, Request::remove, lineNo).message();
        EXPECT_EQ(lastLine(order, "ItemID, Changed_by"), kind.newItem + " approver1");
        openOrderLine(clerk, order, Request::remove, lineNo).confirm();
        EXPECT_NE(lastLine(order, "ItemID"), kind.newItem);
    }
}

TEST_F(OrderLines, ALockedLineIsNeitherChangedNorDeleted)
{
    for (const Kind& kind : kinds) {
        expectLocked(kind.approved());
        expectLocked(kind.voided());

        // The order itself is unchanged: the line is locked in period 1 and open in period 2, so
        // the clerk's period decides.
        clerk.context.currentPeriod = 1;
        expectLocked(kind.unapproved);
        clerk.context.currentPeriod = 2;
        // Shows that the line is open just before WO_ is set, so that the lock which follows comes
        // from the write-off alone. The period stays at 2 for the kinds still to come.
        EXPECT_TRUE(change(kind.unapproved).isEnabled("OK"));

        setOnLines(kind.unapproved, "WO_ = 1");
        expectLocked(kind.unapproved);
    }
}

TEST_F(OrderLines, OneSignatureFreezesTheLinesOfMaterialTransferOrdersAlone)
{
    auto form = change("PTOP-03-0001");
    for (const char* control : {"OK", "Qty", "Unit ID", "ADD", "Delete"})
        EXPECT_FALSE(form.isEnabled(control)) << control;
    EXPECT_FALSE(form.isShown("Edit Extra Fields"));
    EXPECT_THAT(openOrderLine(clerk, "PTOP-03-0001", Request::remove).message().text, HasSubstr("locked"));

    // The same signed order is turned into one of another kind, so that the kind is the only
    // difference. The replica role keeps ordinary triggers from firing on the update, and lasts
    // until the transaction ends.
    execute("set local session_replication_role = replica; update DBA.PSTransHdr set PS_ = 'S' where TrNo = "
            "'PTOP-03-0001'");
    // Without the signature still in place, the successful save below would prove nothing.
    ASSERT_EQ(ask("select sum(a.Approved) from DBA.PSTransHdrApproval a join DBA.PSTransHdr using (SiteID, Sys)"
                  " where TrNo = 'PTOP-03-0001'")
                  .asInt(),
              1);
    EXPECT_FALSE(change("PTOP-03-0001").type("Qty", "7").press("OK").isOpen());
}

TEST_F(OrderLines, AnOrderApprovedMeanwhileTakesNoLine)
{
    // The form is opened while the order is still unapproved, so the refusal has to come from a
    // check made when saving.
    auto form = add(returnOrder);
    form.type("Item ID", "BOLT").type("Qty", "2");
    execute(
        "update DBA.PSTransHdrApproval set Approved = 1 where Sys = (select Sys from DBA.PSTransHdr where TrNo = $1)",
        {returnOrder});
    EXPECT_EQ(form.press("OK").message().text, "Cannot insert/update approved transaction detail");
    EXPECT_EQ(lastLine(returnOrder, "ItemID"), "NUT");
}

TEST_F(OrderLines, ChecksThatCannotBeMadeLockTheLineAndRefuseOk)
{
    auto form = change(returnOrder);
    // Renaming the function makes the approval check fail. An open form must then refuse to save,
    // and a form being opened must lock itself, instead of taking the order for unapproved.
    execute("alter function DBA.GetDetailApproved rename to Elsewhere");
    EXPECT_EQ(form.type("Qty", "9").press("OK").message().caption, "File Error");
    auto another = change(returnOrder);
    EXPECT_EQ(another.message().caption, "File Error");
    EXPECT_FALSE(another.isEnabled("OK"));
    execute("alter function DBA.Elsewhere rename to GetDetailApproved");
    // The quantity is still 6, so the 9 was not stored when the check failed.
    EXPECT_EQ(lastLine(returnOrder, "QT"), "6");
}

TEST_F(OrderLines, OnAnApprovedOrderOnlyTheExtraFieldsAreSaved)
{
    const std::string description = lastLine("PRO-03-0001", "Description");
    auto form = change("PRO-03-0001");
    // The extra fields have a window and an OK of their own. Grade is stored in String2 by that
    // OK, while the description typed in the locked form is lost.
    form.type("Description", "Something else").press("Edit Extra Fields").type("Grade", "B").press("OK");
    EXPECT_EQ(form.value("Grade"), "B");
    EXPECT_EQ(lastLine("PRO-03-0001", "String2, Description"), "B " + description);
}

TEST_F(OrderLines, LookingWritesNothing)
{
    // PostgreSQL keeps in xmin the transaction that wrote this version of the row, so a later one
    // that rewrote it would show even if the values were the same.
    const std::string before = lastLine(transferOrder, "xmin");
    auto form = openOrderLine(clerk, transferOrder, Request::view, 2);
    EXPECT_EQ(form.title(), "View Record");
    EXPECT_EQ(form.value("Unit ID"), "BOX");
    EXPECT_FALSE(form.isEditable("Qty"));
    EXPECT_FALSE(form.press("OK").isOpen());
    EXPECT_EQ(lastLine(transferOrder, "xmin"), before);
}

TEST_F(OrderLines, RightsGoByName)
{
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.procedure);
        // The right to the extra fields has two spellings, one for material transfers and tool
        // returns and another for the other two kinds. Revoking the wrong one would leave Colour
        // enabled.
        const std::string extra = kind.type == "PTO" || kind.type == "TRO" ? "Extra Field 1" : "Extra Field";
        execute("call DBA.RevokeRights('clerk', $1, $2)", {kind.procedure, "UnitID|Insert Remarks|" + extra});
        auto form = add(kind.unapproved);
        form.type(kind.itemEntry, kind.newItem);
        EXPECT_FALSE(form.isEnabled("Unit ID"));
        EXPECT_FALSE(form.isEnabled("Colour"));
        EXPECT_FALSE(form.isShown("ADD"));
        // Adding and editing remarks are separate rights, so only the ADD button disappears.
        EXPECT_TRUE(form.isShown("Edit"));

        execute("call DBA.RevokeRights('clerk', $1, 'Access')", {kind.procedure});
        // Without access the form gives a message and closes, rather than opening with its
        // controls disabled.
        auto refused = add(kind.unapproved);
        refused.message();
        EXPECT_FALSE(refused.isOpen());
    }
}

TEST_F(OrderLines, CancellingANewLineRemovesItsRemarks)
{
    const auto remarks = [this] {
        return ask("select count(*) from DBA.QZAdditionalRemarksDetail where Remarks = 'Dry'").asInt();
    };
    auto form = add(transferOrder);
    form.type("Item ID", "NUT").press("ADD").type("Remarks", "Dry").press("OK");
    // The remark is stored as soon as its own window is closed, before the line is saved.
    // Cancelling the line therefore has to delete it again.
    EXPECT_EQ(remarks(), 1);
    form.press("Cancel").confirm();
    EXPECT_EQ(remarks(), 0);
}

TEST_F(OrderLines, ALookedUpExtraFieldIsRequiredWhereTheKindOffersIt)
{
    // The setting makes Reason required. OK moves to the entry instead of saving as long as it is
    // empty.
    execute("update DBA.QZSetup set DtlLookup5 = 1");
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.procedure);
        auto form = change(kind.unapproved);
        EXPECT_EQ(form.press("OK").focus(), "Reason");
        // A reason that is not on the list is emptied. The focus then goes to the look-up button
        // on material transfers and stays in the entry on the other kinds.
        EXPECT_EQ(form.type("Reason", "WHIM").value("Reason"), "");
        EXPECT_EQ(form.focus(), kind.type == "PTO" ? "Look up Reason" : "Reason");
    }
    // With the field no longer offered for production transfer orders, the setting alone must not
    // block their lines.
    execute("delete from DBA.QZDetailTransaction where ID = 'DT5' and Transcode = 'Production Transfer Order'");
    EXPECT_FALSE(change(transferOrder).press("OK").isOpen());
}

// Items

TEST_F(OrderLines, ARefusedItemLeavesNothingBehind)
{
    struct Case {
        // putBack is what the entry shows after the refusal: the item accepted before, except on
        // tool returns, where it is emptied.
        const char *order, *entry, *accepted, *refused, *putBack;
    };
    for (const Case& c :
         {Case{transferOrder, "Item ID", "NUT", "NOTHING", "NUT"},
          Case{returnOrder, "Item ID", "BOLT", "NOTHING", "BOLT"}, Case{toolOrder, "Tool ID", "SAW", "STEEL", "SAW"},
          Case{toolReturnOrder, "Item ID", "SAW", "STEEL", ""}}) {
        SCOPED_TRACE(c.order);
        auto form = add(c.order);
        const std::string description = form.type(c.entry, c.accepted).value("Description");
        EXPECT_EQ(form.type(c.entry, c.refused).value(c.entry), c.putBack);
        EXPECT_EQ(form.focus(), c.entry);
        EXPECT_EQ(form.value("Description"), description);
        // Even where the entry was emptied, the accepted item is still in force: 2 BOX at 12 make
        // 24.00.
        EXPECT_EQ(form.type("Qty", "2").choose("Unit ID", "BOX").value("Inventory Qty"), "24.00");
    }
}

TEST_F(OrderLines, AToolStartsAtOneAndAToolReturnStartsAgainWithTheSameTool)
{
    auto transfer = add(toolOrder);
    EXPECT_EQ(transfer.type("Tool ID", "SAW").value("Inventory Qty"), "1.00");
    // Entering the same tool again leaves the quantity of a transfer at 4. On a return it counts
    // as a new choice and resets the quantity to 1.
    EXPECT_EQ(transfer.type("Qty", "4").type("Tool ID", "SAW").value("Qty"), "4.00");
    EXPECT_EQ(add(toolReturnOrder).type("Item ID", "SAW").type("Qty", "4").type("Item ID", "SAW").value("Qty"), "1.00");
}

TEST_F(OrderLines, ATrailerItemStartsAtOneAndATrailerLineNeedsOne)
{
    auto form = add(transferOrder);
    EXPECT_THAT(form.type("Item ID", "FREIGHT").message().text, HasSubstr("is Empty"));
    EXPECT_EQ(form.value("Inventory Qty"), "1.00");
    EXPECT_EQ(add(returnOrder).type("Item ID", "FREIGHT").value("Qty"), "1.00");

    // The line is given the trailer type while keeping its ordinary item, a mismatch that OK has
    // to refuse.
    setOnLines(returnOrder, "LineType = 'T'");
    EXPECT_EQ(change(returnOrder).press("OK").message().text, "Item ID is not available for Trailer Type");
}

TEST_F(OrderLines, TheCompanysOwnDescriptionFollowsTheItemExceptOnToolReturns)
{
    // The & joins texts, and field names are found in either case, so BOLT gives "BOLT in EA".
    // Dollar quotes spare doubling the quotes inside the formula.
    execute("call DBA.SetConfig('IN_UserDefinedLabel', 'Label:');"
            "call DBA.SetConfig('IN_UserDefinedDesc', $$ini26:ItemID & ' in ' & INI26:Inventory_Unit$$)");
    for (const Kind& kind : kinds) {
        EXPECT_EQ(change(kind.unapproved).value("Label"), kind.duplicate + " in EA");
        // A tool return shows the label for a stored line but does not fill it in when an item is
        // typed.
        EXPECT_EQ(add(kind.unapproved).type(kind.itemEntry, kind.newItem).value("Label"),
                  kind.type == "TRO" ? "" : kind.newItem + " in EA");
    }
    // An unknown field in the formula gives a hint that names it.
    execute("call DBA.SetConfig('IN_UserDefinedDesc', 'INI26:Colour')");
    EXPECT_THAT(change(transferOrder).hint(), HasSubstr("INI26:Colour is not known"));
}

TEST_F(OrderLines, QuickEntryTakesOneToolAfterAnother)
{
    execute("call DBA.SetConfig('IN_QuickForm51', '1'); update DBA.INItem set Unit2 = 'BOX' where ItemID = 'DIE'");
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.procedure);
        auto form = add(kind.unapproved);
        // The first OK closes the remarks window and the second saves the line.
        form.type(kind.itemEntry, kind.newItem).press("ADD").type("Remarks", "Sharp").press("OK").press("OK");
        // Quick entry applies to the tool kinds only. There the form stays open after saving and
        // begins the next line.
        ASSERT_EQ(form.isOpen(), kind.type.starts_with('T'));
        if (!form.isOpen())
            continue;
        EXPECT_EQ(form.focus(), kind.itemEntry);
        EXPECT_EQ(form.value("Location ID"), kind.destination);
        // The next line starts without the remarks of the one just saved, but that line already
        // counts when duplicates are looked for.
        EXPECT_TRUE(form.column("Remarks", "Remarks").empty());
        EXPECT_EQ(form.type(kind.itemEntry, kind.newItem).message().text, kind.duplicateNotice);
        form.type(kind.itemEntry, "DIE").type("Qty", "6").key(Key::ok);
        // Escape closes the form without a question, because nothing has been entered on the line
        // begun after DIE.
        EXPECT_FALSE(form.key(Key::escape).isOpen());
        // The secondary unit of DIE was set to BOX above, so 6 pieces give 6 / 12 = 0.5.
        EXPECT_EQ(lastLine(kind.unapproved, "LineNo, ItemID, Qty, Qty2"), "3 DIE 6 0.5");
    }
    // One remark for each of the four kinds: leaving the last, empty line must not delete those of
    // the lines saved before it.
    EXPECT_EQ(ask("select count(*) from DBA.QZAdditionalRemarksDetail where Remarks = 'Sharp'").asInt(), 4);
}

// Quantities

TEST_F(OrderLines, QuantitiesFollowTheUnit)
{
    struct Case {
        // stored holds the quantity in the inventory unit and then the secondary one. For BOLT, 2
        // CTN at 144 make 288, and 0 stands for no secondary quantity. For WASHER, 30 / 12 gives
        // 2.5.
        const char *item, *quantity, *unit, *stored;
        bool secondaryIsOpen;
    };
    for (const Case& c : {Case{"BOLT", "2", "CTN", "288 0", false}, Case{"WASHER", "30", "EA", "30 2.5", true},
                          Case{"CABLE", "3", "ROLL", "150 3", false}, Case{"WIRE", "500", "G", "0.5 0.5", true},
                          Case{"RESIN", "2", "TON", "2000 2000", false}}) {
        SCOPED_TRACE(c.item);
        auto form = add(returnOrder);
        form.type("Item ID", c.item).type("Qty", c.quantity).choose("Unit ID", c.unit);
        EXPECT_EQ(form.isEnabled("Secondary Qty"), c.secondaryIsOpen);
        form.press("OK");
        EXPECT_EQ(lastLine(returnOrder, "Qty, Qty2"), c.stored);
    }
}

TEST_F(OrderLines, AQuantityThatWouldBeTooLargeInTheInventoryUnitIsRefusedAtOnce)
{
    const std::string tooLarge =
        "This quantity is too large: in EA it would have more than 15 digits before the point.";
    auto form = add(returnOrder);
    // The number has 15 digits and fits in EA. A CTN holds 144, which would make it 18 digits
    // long, so it is the unit that gets refused.
    form.type("Item ID", "BOLT").type("Qty", "999999999999999");
    EXPECT_EQ(form.choose("Unit ID", "CTN").message().text, tooLarge);
    EXPECT_EQ(form.choose("Unit ID", "CTN").message().text, tooLarge) << "a refused unit is tried again";
    form.press("OK").message();
    EXPECT_TRUE(form.isOpen()) << "nothing too large is saved";

    form.type("Qty", "2");
    // The unit refused before is in force now that the quantity fits: 2 x 144 = 288.
    EXPECT_EQ(form.value("Inventory Qty"), "288.00");
    EXPECT_EQ(form.type("Qty", "999999999999999").message().text, tooLarge);
    EXPECT_EQ(form.focus(), "Qty");
    // A refused quantity leaves the last valid conversion on display, and OK must not save that in
    // place of what was typed.
    EXPECT_EQ(form.value("Inventory Qty"), "288.00");
    form.press("OK").message();
    EXPECT_TRUE(form.isOpen());
    form.type("Qty", "3").press("OK");
    EXPECT_EQ(lastLine(returnOrder, "QT, UnitID, Qty"), "3 CTN 432");
}

TEST_F(OrderLines, ATypedSecondaryQuantityStandsUntilTheQuantityIsEnteredAgain)
{
    const auto stored = [this] { return lastLine(returnOrder, "QT, Qty, Qty2"); };
    // 100 of CABLE would convert to 2, at 50 to a ROLL. The typed 2.2 stands, even though the unit
    // is chosen after it.
    add(returnOrder)
        .type("Item ID", "CABLE")
        .type("Qty", "100")
        .type("Secondary Qty", "2.2")
        .choose("Unit ID", "M")
        .press("OK");
    EXPECT_EQ(stored(), "100 100 2.2");
    changeLast(returnOrder).type("Remarks", "Weighed").press("OK");
    EXPECT_EQ(stored(), "100 100 2.2");
    // Entering the quantity converts again and overwrites the 9: 150 / 50 = 3.
    changeLast(returnOrder).type("Secondary Qty", "9").type("Qty", "150").press("OK");
    EXPECT_EQ(stored(), "150 150 3");

    add(returnOrder)
        .type("Item ID", "WIRE")
        .choose("Unit ID", "G")
        .type("Qty", "500")
        .type("Secondary Qty", "0.48")
        .press("OK");
    // For WIRE the typed secondary quantity also becomes the inventory quantity: 500 G would be
    // 0.5, but 0.48 is stored in both columns.
    EXPECT_EQ(stored(), "500 0.48 0.48");
    add(returnOrder)
        .type("Item ID", "WASHER")
        .type("Qty", "24")
        .type("Secondary Qty", "5")
        .type("Item ID", "BOLT")
        .press("OK");
    // Another item discards the typed 5. BOLT has no secondary quantity, so 0 is stored, while the
    // 24 stays.
    EXPECT_EQ(stored(), "24 24 0");
}

TEST_F(OrderLines, AVolumeItemIsPiecesTimesDimensions)
{
    execute("call DBA.SetConfig('IN_QtyFormat51', '4'); call DBA.SetConfig('IN_SKIP_OVER_DESCRIPTION', '1')");
    auto form = add(transferOrder);
    EXPECT_FALSE(form.isShown("Length"));
    EXPECT_EQ(form.type("Item ID", "TIMBER").key(Key::tab).focus(), "Qty");
    form.type("Qty", "3").type("Length", "2").type("Width", "0.5").type("Height", "1.5");
    // 3 pieces x 2 x 0.5 x 1.5 = 4.5, shown with four decimals because of the setting above. With
    // a width of 0.25 the stored line comes to 2.25.
    EXPECT_EQ(form.value("Inventory Qty"), "4.5000");
    EXPECT_FALSE(form.isEnabled("Unit ID"));
    form.press("OK");
    changeLast(transferOrder).type("Width", "0.25").press("OK");
    EXPECT_EQ(lastLine(transferOrder, "QT, UnitID, Qty"), "3 PC 2.25");

    auto other = add(returnOrder);
    // Replacing the volume item has to undo its special form: the dimensions disappear and the
    // units are those of STEEL.
    other.type("Item ID", "TIMBER").type("Item ID", "STEEL");
    EXPECT_FALSE(other.isShown("Length"));
    EXPECT_THAT(other.choices("Unit ID"), ElementsAre("KG", "G", "TON"));
}

} // namespace
} // namespace qarvo
