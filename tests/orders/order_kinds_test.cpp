// Where the header forms of the orders differ: locations, production requests, kits and delivery.
#include "orders/order_desk.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using OrderKinds = OrderDesk;

constexpr const char* kitEntry = "Tool Kit ID";
constexpr const char* requestEntry = "Other Ref.";
constexpr const char* downloadTick = "Auto download material from PR";

// Table-driven: each row types one code into one location field of a fresh routed order. A refused
// code may put the former location back without a message (WHQA leaves WH1), put it back with one
// (LINE1 on a return order), or empty the field (WH2 on a return order). Blocked and price codes
// on a transfer order stay in the field but get no name.
TEST_F(OrderKinds, EachKindHasItsOwnRulesForLocations)
{
    const std::string intoItself = "Items cannot be transfered into itself";
    const struct {
        // Held by reference, so the rows use the shared demo kinds and the trace can name the
        // form.
        const DemoOrders& kind;
        const char* entry;
        std::string typed, message, kept;
        bool named;
    } cases[] = {
        {transferOrders, fromEntry, "WHQA", "", "WH1", true},
        {transferOrders, fromEntry, "LINE1", "", "WH1", true},
        {transferOrders, toEntry, "NOWHERE", "", "LINE1", true},
        {transferOrders, fromEntry, "WHBLOCK", "", "WHBLOCK", false},
        {transferOrders, fromEntry, "WHPRICE", "", "WHPRICE", false},
        {returnOrders, fromEntry, "WH2", "", "", false},
        {returnOrders, fromEntry, "LINEBLOCK", "", "", false},
        {returnOrders, toEntry, "WHFAR", "", "", false},
        {returnOrders, toEntry, "WHQA", "", "WHQA", true},
        {returnOrders, toEntry, "LINE1", intoItself, "WH1", true},
        {toolTransferOrders, fromEntry, "CELL2", "", "CELL2", true},
        {toolTransferOrders, fromEntry, "CELL1", intoItself, "TOOLCRIB", true},
        {toolTransferOrders, fromEntry, "WH1", "Cannot change From LocationID. This location doesn't use lot.",
         "TOOLCRIB", true},
        {toolReturnOrders, toEntry, "WH1", "Cannot change To LocationID. This location doesn't use lot.", "TOOLCRIB",
         true},
    };
    for (const auto& [kind, entry, typed, message, kept, named] : cases) {
        SCOPED_TRACE(kind.formProcedure + " " + typed);
        Desk form = newRoutedOrder(kind).type(entry, typed);
        // A row that expects no message holds an empty text, so message() is called only when
        // there is one to take.
        EXPECT_EQ(form.hasMessage() ? form.message().text : "", message);
        EXPECT_EQ(form.value(entry), kept);
        // The name shown beside the code tells a location that was looked up from text that merely
        // stayed in the field.
        EXPECT_EQ(!form.value(entry == fromEntry ? "From name" : "To name").empty(), named);
    }
}

// WHPRICE is kept without a name while the order is empty. Once a line exists, a refused change
// must leave that same code in place, whether the refusal comes with a message (WH2) or not
// (NOWHERE).
TEST_F(OrderKinds, NoRefusalMovesAnOrderThatHasLines)
{
    Desk form = newRoutedOrder(transferOrders).type(fromEntry, "WHPRICE");
    addLine(transferOrders);
    // Only the location matters here. The message is taken so that typing can go on, and its text
    // is not compared.
    form.type(fromEntry, "WH2").message();
    EXPECT_EQ(form.value(fromEntry), "WHPRICE");
    EXPECT_EQ(form.type(fromEntry, "NOWHERE").value(fromEntry), "WHPRICE");
}

// CEL is only the start of a code, so it opens the picker. A row picked there still goes through
// the check against the other location, and Escape gives back TOOLCRIB with the focus still on the
// field.
TEST_F(OrderKinds, ALocationPickedAfterAMistypedOneIsChecked)
{
    Desk form = newRoutedOrder(toolReturnOrders);
    form.type(toEntry, "CEL").openRow("Location ID", "CELL1");
    EXPECT_EQ(form.message().text, "Items cannot be transfered into itself");
    form.type(toEntry, "CEL").key(Key::escape);
    EXPECT_EQ(form.value(toEntry), "TOOLCRIB");
    EXPECT_EQ(form.focus(), toEntry);
    EXPECT_EQ(form.lookUp(toEntry).openRow("Location ID", "CELL2").value(toEntry), "CELL2");
}

// A request and the download tick fill the order together, in whichever order they are entered.
// Naming the request alone brings no lines. Once the lines are there, the tick is disabled and
// another request is refused, so the lines cannot part from the request they came from.
TEST_F(OrderKinds, AProductionRequestFillsATransferOrder)
{
    EXPECT_FALSE(newOrder(transferOrders).isEnabled(requestEntry));
    Desk form = newRoutedOrder(transferOrders).type(requestEntry, "REQ-2001");
    EXPECT_THAT(form.column("Item ID", "Lines"), IsEmpty());
    form.tick(downloadTick);
    EXPECT_THAT(form.column("Item ID", "Lines"), ElementsAre("BOLT", "NUT", "STEEL"));
    EXPECT_FALSE(form.isEnabled(downloadTick));
    EXPECT_EQ(form.type(requestEntry, "REQ-2002").message().text, "It cannot be changed");
    EXPECT_EQ(form.value(requestEntry), "REQ-2001");

    // Here the tick comes first, so picking the request downloads its lines at once. Leaving the
    // picker with Escape must empty the field, or a request that does not exist would stay on the
    // order.
    Desk mistyped = newRoutedOrder(transferOrders).tick(downloadTick);
    mistyped.type(requestEntry, "REQ-2002X").key(Key::escape);
    EXPECT_EQ(mistyped.value(requestEntry), "");
    mistyped.type(requestEntry, "REQ-2002X").openRow("No", "REQ-2002");
    EXPECT_THAT(mistyped.column("Item ID", "Lines"), ElementsAre("CABLE", "MOTOR"));
}

// The lines are downloaded while the order has no type, and the type is chosen afterwards. The
// saved number starts with PTOT rather than PTO, which shows that the late choice still decides
// the number.
TEST_F(OrderKinds, AnOrderThatWasFilledBeforeItHadATypeStillTakesOne)
{
    // Has to be set before the form opens, because the new order must start without a type.
    clerk.context.inTrType = "";
    Desk form = newRoutedOrder(transferOrders).tick(downloadTick).type(requestEntry, "REQ-2001");
    EXPECT_EQ(form.choose("Type", "Order at the tax rate").message().text,
              "Changes will be refreshed after window is reopened");
    form.press("OK");
    EXPECT_EQ(ofNewest("concat_ws(' ', TrNo, XRPeriod, ControlTotal::integer)"), "PTOT-03-0001 103 116");
}

// Return orders offer no download tick, so the line is added separately. From then on the request
// is fixed, just as it is for a filled transfer order.
TEST_F(OrderKinds, AReturnOrdersRequestIsFixedByItsLines)
{
    EXPECT_FALSE(openOrder(returnOrders, returnOrders.unapproved).isEnabled(requestEntry));
    Desk form = newRoutedOrder(returnOrders).type(requestEntry, "REQ-2001");
    EXPECT_FALSE(form.isShown(downloadTick));
    addLine(returnOrders);
    EXPECT_EQ(form.type(requestEntry, "REQ-2002").message().text, "It cannot be changed");
    EXPECT_EQ(form.value(requestEntry), "REQ-2001");
}

// The first kit fills the order and then cannot be exchanged for another, though typing the same
// kit again is accepted. The two kinds differ in the header: a transfer order replaces the note
// with the kit's name and fills String4, while a return order keeps the note that was typed.
TEST_F(OrderKinds, AKitFillsAToolOrderOnce)
{
    const std::string kitName = ask("select Description from DBA.MF_ToolKit where ToolKitID = 'KIT-CUT'").asText();
    for (const DemoOrders* kind : {&toolTransferOrders, &toolReturnOrders}) {
        SCOPED_TRACE(kind->formProcedure);
        Desk form = newRoutedOrder(*kind).type("Header Note", "Before noon");
        // An abandoned pick must not touch the note, which on a tool transfer order a chosen kit
        // overwrites.
        form.type(kitEntry, "KIT-C").key(Key::escape);
        EXPECT_EQ(form.value("Header Note"), "Before noon");

        form.type(kitEntry, "KIT-C").openRow("Tool Kit ID", "KIT-CUT");
        EXPECT_THAT(form.column("Item ID", "Lines"), ElementsAre("DRILL", "SAW"));
        EXPECT_EQ(form.type(kitEntry, "KIT-PRESS").message().text,
                  "Tool Kit ID cannot be changed. This transaction has detail(s)");
        form.type(kitEntry, "KIT-CUT").press("OK");
        // concat_ws skips nulls but not empty strings, so the two slashes in "KIT-CUT//Before
        // noon/3" stand for a String4 that is empty rather than null.
        EXPECT_EQ(ofNewest("concat_ws('/', String3, String4, HeaderNote, ControlTotal::integer)"),
                  kind == &toolTransferOrders ? "KIT-CUT/KIT-CUT 0/" + kitName + "/3" : "KIT-CUT//Before noon/3");
    }
}

// Three ways into a field are covered: the look-up button, the picker that a partial code opens,
// and the kit's own button. The refused locations must leave the old one standing, and the picked
// kit must bring its lines and name as a typed one does.
TEST_F(OrderKinds, WhatALookUpButtonPicksIsCheckedAndTakenAsIfTyped)
{
    for (const DemoOrders* kind : {&toolTransferOrders, &toolReturnOrders}) {
        SCOPED_TRACE(kind->formProcedure);
        Desk form = newRoutedOrder(*kind);
        EXPECT_EQ(form.lookUp(toEntry).openRow("Location ID", kind->from).message().text,
                  "Items cannot be transfered into itself");
        EXPECT_EQ(form.type(toEntry, "CEL").openRow("Location ID", "WH1").message().text,
                  "Cannot change To LocationID. This location doesn't use lot.");
        EXPECT_EQ(form.value(toEntry), kind->to);

        form.lookUp(kitEntry).openRow("Tool Kit ID", "KIT-CUT");
        EXPECT_THAT(form.column("Item ID", "Lines"), ElementsAre("DRILL", "SAW"));
        EXPECT_NE(form.value("Kit name"), "");
    }
}

// The download fails in the database, after the kit code was accepted. Neither the form nor the
// stored header may then claim a kit, and the same form must be able to try again once the cause
// is gone.
TEST_F(OrderKinds, AKitThatCouldNotBeDownloadedIsNotRemembered)
{
    Desk form = openOrder(toolTransferOrders, "TTO-03-0003").type("Header Note", "Before noon");
    // "not valid" leaves existing rows unchecked, so the constraint can be added although lines
    // are stored. New rows are still checked, and check (false) refuses them.
    execute("alter table DBA.PSTransDtl add constraint Broken check (false) not valid");
    EXPECT_EQ(form.type(kitEntry, "KIT-CUT").message().caption, "File Error");
    // The three values are joined, so the comparison holds only if the kit and Requested By are
    // both empty and the note survived.
    EXPECT_EQ(form.value(kitEntry) + form.value("Requested By") + form.value("Header Note"), "Before noon");
    EXPECT_EQ(ofOrder("TTO-03-0003", "String3"), "");

    execute("alter table DBA.PSTransDtl drop constraint Broken");
    EXPECT_THAT(form.type(kitEntry, "KIT-CUT").column("Item ID", "Lines"), ElementsAre("GAUGE", "DRILL", "SAW"));
}

// Deleting an order is made to fail at its lines, and the header must then be as it was. The
// helper replaces one trigger on each call, so only the statement named last fails. The texts
// differ by kind and by statement, and the "update" case shows that deleting a tool transfer order
// also updates its lines.
TEST_F(OrderKinds, AToolOrderWhoseLinesCannotBeDeletedStaysWhole)
{
    const auto failedDelete = [this](const DemoOrders& kind, const std::string& statement) {
        execute("create or replace trigger Fail before " + statement +
                " on DBA.PSTransDtl for each row execute function DBA.Fail()");
        Desk form = openOrder(kind, kind.unapproved, Request::remove);
        form.confirm();
        const Message failure = form.message();
        // In SQL, || gives null if either side is null, so "1" means that Changed_by is still
        // empty and the control total is still 1.
        EXPECT_EQ(ofOrder(kind.unapproved, "Changed_by || ControlTotal::integer"), "1");
        return failure.caption + "|" + failure.text;
    };
    // Must exist before the first call of the helper, whose trigger refers to it. A raise with
    // only a condition name uses that name as its message, hence "disk_full" in the expected
    // texts.
    execute("create function DBA.Fail() returns trigger language plpgsql as $$ begin raise disk_full; end $$");
    EXPECT_EQ(failedDelete(toolTransferOrders, "delete"), "|QZ_EditDeleteLog : disk_full");
    EXPECT_EQ(failedDelete(toolTransferOrders, "update"), "File Error|disk_full");
    EXPECT_EQ(failedDelete(toolReturnOrders, "delete"), "File Error|disk_full");

    // The same deletions go through once the trigger is gone, for an unapproved and for a voided
    // order, so the count drops by two.
    execute("drop trigger Fail on DBA.PSTransDtl");
    const int before = orderCount();
    for (const std::string& number : {toolTransferOrders.unapproved, toolTransferOrders.voided()})
        openOrder(toolTransferOrders, number, Request::remove).confirm();
    EXPECT_EQ(orderCount(), before - 2);
}

// A closed period, an approval and a voiding each lock the kit, while Requested By stays open.
// Viewing disables the kit's button as well. The request is refused differently: a transfer order
// answers its button with a message, a return order disables the button.
TEST_F(OrderKinds, ALockedToolOrderTakesNeitherAKitNorARequest)
{
    for (const DemoOrders* kind : {&toolTransferOrders, &toolReturnOrders}) {
        SCOPED_TRACE(kind->formProcedure);
        EXPECT_TRUE(openOrder(*kind, kind->unapproved).isEnabled(kitEntry));
        EXPECT_FALSE(openOrder(*kind, kind->unapproved, Request::view).isEnabled("Look up Tool Kit ID"));
        clerk.context.currentPeriod = 1;
        const Desk inClosedPeriod = openOrder(*kind, kind->unapproved);
        // Put back before the approved and voided orders are opened, so that those two are locked
        // by their own state and not by the period.
        clerk.context.currentPeriod = 3;
        for (Desk form : {inClosedPeriod, openOrder(*kind, kind->approved()), openOrder(*kind, kind->voided())}) {
            EXPECT_FALSE(form.isEnabled(kitEntry) || form.isEnabled("Look up Tool Kit ID"));
            EXPECT_TRUE(form.isEditable("Requested By"));
            if (kind == &toolTransferOrders)
                EXPECT_EQ(form.lookUp(requestEntry).message().text, "It cannot be changed");
            else
                EXPECT_FALSE(form.isEnabled("Look up Other Ref."));
        }
    }
}

// One form stays open throughout, so the fields must follow the buttons without being reopened.
// Requested By closes here too, unlike on an order that was already approved when it was opened.
TEST_F(OrderKinds, ApprovingOnTheTabLocksTheKitAndTheFourthExtraFieldUntilItIsUndone)
{
    for (const DemoOrders* kind : {&toolTransferOrders, &toolReturnOrders}) {
        SCOPED_TRACE(kind->formProcedure);
        Desk form = openOrder(*kind, kind->unapproved);
        const auto expectOpen = [&](bool open) {
            EXPECT_EQ(form.isEnabled(kitEntry), open);
            EXPECT_EQ(form.isEnabled("Look up Tool Kit ID"), open);
            EXPECT_EQ(form.isEditable("Requested By"), open);
        };
        expectOpen(true);
        form.press("Approve");
        expectOpen(false);
        if (kind == &toolTransferOrders) {
            EXPECT_EQ(form.lookUp(requestEntry).message().text, "It cannot be changed");
        }
        form.press("Unapprove");
        expectOpen(true);
    }
}

// With quick entry on, OK saves the order and leaves an emptied form with the focus on the date.
// Two kits give two orders, and the final Escape adds no third.
TEST_F(OrderKinds, QuickEntryTakesOneToolOrderAfterAnother)
{
    execute("call DBA.SetConfig('IN_QuickForm51', '1')");
    clerk.context.immediateApprove = true;
    for (const DemoOrders* kind : {&toolTransferOrders, &toolReturnOrders}) {
        SCOPED_TRACE(kind->formProcedure);
        const int before = orderCount();
        Desk form = newOrder(*kind);
        for (const char* kit : {"KIT-CUT", "KIT-PRESS"}) {
            form.type(fromEntry, kind->from).type(toEntry, kind->to).type(kitEntry, kit).key(Key::ok);
            EXPECT_EQ(form.focus(), dateEntry);
            EXPECT_EQ(form.value("From name") + form.value("Kit name"), "");
            EXPECT_THAT(form.column("Item ID", "Lines"), IsEmpty());
        }
        form.key(Key::escape);
        EXPECT_EQ(orderCount(), before + 2);
        // "KIT-PRESS 3 1" is the second kit, the period 3 and the approval that immediateApprove
        // gave on saving.
        EXPECT_EQ(ofNewest("concat_ws(' ', String3, XRPeriod, Approved)"), "KIT-PRESS 3 1");
    }
    clerk.context.immediateApprove = false;
    // The setting is still on, yet a plain transfer order's form closes on OK.
    EXPECT_FALSE(newRoutedOrder(transferOrders).press("OK").isOpen());
}

// The search would narrow the list to TTO-03-0001. After quick entry the list must instead select
// the last order saved, TTO-03-0006, and show all six, the two new ones among them.
TEST_F(OrderKinds, LeavingQuickEntryShowsTheLastSavedOrderWhateverWasSearchedFor)
{
    execute("call DBA.SetConfig('IN_QuickForm51', '1')");
    Desk desk = clerk.open(tTransferOrderTools).type("Search", "TTO-03-0001").key(Key::insert);
    for (int order = 0; order < 2; ++order)
        desk.choose("Type", "Tool transfer order").key(Key::ok);
    EXPECT_EQ(desk.key(Key::escape).selected("No"), "TTO-03-0006");
    EXPECT_THAT(desk.column("No"), testing::SizeIs(6));
}

// The setting changes while the form is open. On the next Tab a tool transfer order locks its
// date, and a tool return order leaves it editable.
TEST_F(OrderKinds, OnlyAToolTransferOrderNoticesThatTheServersDateIsNowEnforced)
{
    for (const DemoOrders* kind : {&toolTransferOrders, &toolReturnOrders}) {
        execute("call DBA.RevokeRights('clerk', '" + kind->formProcedure + "', 'TrDate')");
        // Set back to 0 in each round, so that the second kind also opens before the rule applies.
        execute("call DBA.SetConfig('IN_ENFORCE_SERVER_DATE', '0')");
        Desk form = newOrder(*kind);
        execute("call DBA.SetConfig('IN_ENFORCE_SERVER_DATE', '1')");
        EXPECT_EQ(form.key(Key::tab).isEditable(dateEntry), kind == &toolReturnOrders) << kind->formProcedure;
    }
}

// An unknown method is emptied, and a delivery before the order's date falls back to that date. A
// new delivery date is carried over to the arrival, which may not come before it.
TEST_F(OrderKinds, AToolReturnOrderSaysHowAndWhenItIsDelivered)
{
    EXPECT_FALSE(newOrder(toolTransferOrders).isShown("Delivery Method"));
    Desk form = openOrder(toolReturnOrders, "TRO-03-0003");
    // The other dates are counted from the order's own date, so the test does not depend on the
    // day it runs.
    const Date date = Date::parse(form.value(dateEntry)).value();

    EXPECT_EQ(form.type("Delivery Method", "MULE").value("Delivery Method"), "");
    EXPECT_THAT(form.type("Expected Delivery", date.plusDays(-1).text()).message().text,
                StartsWith("Expected Delivery Date must be greater than or equal"));
    EXPECT_EQ(form.value("Expected Delivery"), date.text());
    form.type("Expected Delivery", date.plusDays(3).text());
    EXPECT_EQ(form.value("Expected Arrival"), date.plusDays(3).text());
    EXPECT_EQ(form.type("Expected Arrival", date.text()).message().text,
              "Arrival Date must be greater than or equal with Expected Delivery Date");

    form.type("Delivery Method", "VAN").press("OK");
    // Subtracting dates gives days: delivery was set to the order's date plus 3 and the arrival
    // followed. The refused arrival on day 0 left no trace, hence "VAN 3 3".
    EXPECT_EQ(ofOrder("TRO-03-0003", "concat_ws(' ', DlvMtdID, Expected_Dlv - TrDate, Expected_Arv - TrDate)"),
              "VAN 3 3");
}

} // namespace
} // namespace qarvo
