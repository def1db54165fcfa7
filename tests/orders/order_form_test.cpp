// What the header forms of all four kinds of order do alike.
#include "orders/order_desk.h"

namespace qarvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The parameter is a pointer, so kind refers to the shared demo object itself and a test can
// single out one kind by comparing addresses.
class EveryOrderForm : public OrderDesk, public testing::WithParamInterface<const DemoOrders*> {
protected:
    const DemoOrders& kind = *GetParam();
};

// The form's procedure names each instance, so it has to be unique and a valid test name.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryOrderForm,
                         testing::Values(&transferOrders, &returnOrders, &toolTransferOrders, &toolReturnOrders),
                         [](const auto& kind) { return kind.param->formProcedure; });

TEST_P(EveryOrderForm, ANewOrderIsNumberedAndGetsItsApprovers)
{
    Desk form = newOrder(kind);
    // The colon marks a provisional number. The real one, with the prefix of the chosen type, is
    // only found once the order is saved.
    EXPECT_THAT(form.value("No"), StartsWith(":"));
    EXPECT_EQ(form.value("Rate ID"), "3");
    form.choose("Type", "Order approved in sequence").type(fromEntry, kind.from);
    // Lines take their location from the header, so none can be inserted while the second location
    // is missing.
    EXPECT_FALSE(form.isEnabled("Insert"));
    form.type(toEntry, kind.to).type("Manual Ref.", "Night shift");

    // The line form opens on top of the order form, and its OK leads back to the order with the
    // new line in the list.
    form.press("Insert").type(&kind == &toolTransferOrders ? "Tool ID" : "Item ID", kind.item);
    form.type("Qty", "2").press("OK");
    EXPECT_THAT(form.column("Item ID", "Lines"), ElementsAre(kind.item));
    form.key(Key::ok);

    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(ofOrder("PTOS-03-0002", "concat_ws(' ', IntransitLocID, DestinationLocID, TrManualRef, Created_by)"),
              kind.from + " " + kind.to + " Night shift clerk");
    // Instead of listing the codes for four kinds, the new order is compared with a demo order of
    // the same kind.
    const std::string codes = "concat_ws(' ', PS_, InvDiscChanged, TransCode, OrderToSiteID, CurrencyID, XRPeriod)";
    EXPECT_EQ(ofNewest(codes), ofOrder(kind.approved(), codes));
    // This type is approved by two people in sequence, so the order must have two approval rows.
    EXPECT_EQ(ofNewest("(select count(*) from DBA.PSTransHdrApproval a where a.Sys = h.Sys)"), "2");
}

TEST_P(EveryOrderForm, TheLocationsAreFrozenOnceThereIsALine)
{
    Desk form = openOrder(kind, kind.approved());
    // An approved order would have its entries locked. Unapproving it first shows that the lines
    // alone are enough to refuse new locations.
    form.press("Unapprove");
    form.type(fromEntry, kind.from);
    EXPECT_EQ(form.message().text, "Cannot change From Location ID. This transaction has detail(s)");
    form.type(toEntry, &kind == &returnOrders ? "WH2" : "CELL2");
    EXPECT_EQ(form.message().text, "Cannot change To Location ID. This transaction has detail(s)");
    EXPECT_EQ(form.value(toEntry), kind.to);
}

TEST_P(EveryOrderForm, ApprovalLocksTheFormAndUnapprovalFreesIt)
{
    Desk form = openOrder(kind, kind.unapproved);
    // Change stays enabled in both states, so lines can still be opened. The buttons for writing
    // off and for movements appear only while the order is approved, and type codes ending in RO
    // mark the returns, whose button reads Returned.
    const auto expectLocked = [&](bool locked) {
        for (const char* control : {dateEntry, fromEntry, toEntry, "Entity ID", "Header Note", "Insert", "ADD"})
            EXPECT_EQ(form.isEditable(control), !locked) << control;
        EXPECT_TRUE(form.isEnabled("Change"));
        EXPECT_EQ(form.isShown("Write Off"), locked);
        EXPECT_EQ(form.isShown(kind.type.ends_with("RO") ? "Returned" : "Transferred"), locked);
    };
    expectLocked(false);
    form.press("Approve");
    expectLocked(true);
    form.press("Unapprove");
    // Locks set by the approval must be lifted completely, hence the full check a second time.
    expectLocked(false);
}

TEST_P(EveryOrderForm, ARestrictedPeriodLocksTheHeader)
{
    execute("update DBA.QZPeriod set PeriodStatus = 1 where PeriodID = 3");
    Desk form = openOrder(kind, kind.unapproved);
    form.clickInto("Lines");
    EXPECT_FALSE(form.isEditable(dateEntry));
    EXPECT_FALSE(form.isEditable("Entity ID"));
    // A closed period locks the header but not the lines: Insert stays enabled, except on tool
    // returns.
    EXPECT_EQ(form.isEnabled("Insert"), &kind != &toolReturnOrders);
    EXPECT_TRUE(form.isEnabled("Change"));
    EXPECT_FALSE(form.press("Write Off").hasMessage()) << "only an approved order's lines are written off";
}

TEST_P(EveryOrderForm, RightsGoByTheirNames)
{
    execute("call DBA.RevokeRights('clerk', $1, 'Insert|WriteOff|TrDate|Entity ID|Remarks')", {kind.formProcedure});
    Desk form = openOrder(kind, kind.unapproved);
    for (const char* control : {"Insert", "Entity ID", "ADD"})
        EXPECT_FALSE(form.isShown(control)) << control;
    EXPECT_FALSE(form.isEditable(dateEntry));
    // The Insert key has to respect the right as well as the button does. If it opened a line
    // form, the header's entry would no longer be on show.
    EXPECT_TRUE(form.clickInto("Lines").key(Key::insert).isShown(fromEntry));
    // The order is approved first because writing off applies only then. The shortcut must do
    // nothing even so.
    EXPECT_FALSE(form.press("Approve").alt('w').hasMessage());

    // The right to the date concerns stored orders. On a new one the date is open, unless the
    // setting ties it to the server's.
    EXPECT_TRUE(newOrder(kind).isEditable(dateEntry));
    execute("call DBA.SetConfig('IN_ENFORCE_SERVER_DATE', '1')");
    Desk dated = newOrder(kind);
    EXPECT_FALSE(dated.isEditable(dateEntry));
    EXPECT_TRUE(dated.isEnabled("OK"));
}

using OrderForms = OrderDesk;

TEST_F(OrderForms, WithoutAccessNoOrderIsBegun)
{
    const int before = orderCount();
    execute("call DBA.RevokeRights('clerk', 'FTransferOrder', 'Access')");
    Desk form = newOrder(transferOrders);
    // The refusal must come before an order is stored, which the unchanged count confirms.
    form.message();
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(orderCount(), before);
}

TEST_F(OrderForms, CancellingANewOrderLeavesNothing)
{
    const int before = orderCount();
    Desk form = newRoutedOrder(toolTransferOrders).type("Tool Kit ID", "KIT-CUT");
    // Answering without confirming keeps the form open. Only confirm() gives the order up.
    form.press("Cancel").message();
    ASSERT_TRUE(form.isOpen());
    form.press("Cancel").confirm();

    // Work that has been stored already is asked about too.
    newRoutedOrder(transferOrders).press("Insert").key(Key::escape).key(Key::escape).confirm();
    Desk withLine = newRoutedOrder(transferOrders).press("Insert").type("Item ID", "BOLT").type("Qty", "2");
    // The first OK closes the remarks window and the second saves the line, so this order has a
    // stored line with a remark to clear away.
    withLine.press("ADD").type("Remarks", "Keep dry").press("OK").press("OK");
    ASSERT_THAT(withLine.column("Item ID", "Lines"), ElementsAre("BOLT"));
    withLine.press("Cancel").confirm();
    EXPECT_EQ(ask("select count(*) from DBA.QZAdditionalRemarksDetail where Remarks = 'Keep dry'"), 0);
    newOrder(returnOrders).press("ADD").type("Remarks", "Handle with care").press("OK").key(Key::escape).confirm();
    // With nothing entered there is nothing to lose, so the form closes without a question.
    EXPECT_FALSE(newOrder(returnOrders).key(Key::escape).isOpen());
    EXPECT_EQ(orderCount(), before);
}

TEST_F(OrderForms, ADefaultTypeThatTheUserMayNotUseIsNotTaken)
{
    for (const char* type : {"PTOZ", "MT", ""}) {
        clerk.context.inTrType = type;
        // The locations are filled in, so the missing type is the only thing that keeps OK and
        // Insert disabled.
        Desk form = newRoutedOrder(transferOrders);
        EXPECT_EQ(form.value("Type"), "") << type;
        EXPECT_THAT(form.choices("Type"), testing::Not(testing::Contains("Order for supervisors")));
        EXPECT_FALSE(form.isEnabled("OK") || form.isEnabled("Insert"));
        form.choose("Type", "Transfer order");
        EXPECT_TRUE(form.isEnabled("OK") && form.isEnabled("Insert"));
    }
}

TEST_F(OrderForms, ANumberByHandIsRequiredAndMustBeNew)
{
    Desk form = newRoutedOrder(transferOrders);
    EXPECT_FALSE(form.isEnabled("No"));
    form.choose("Type", "Order numbered by hand").press("OK");
    EXPECT_EQ(form.focus(), "No");
    EXPECT_EQ(form.value("No"), "");
    // The number belongs to an order of another kind: numbers must be unique across the kinds, not
    // just within one.
    EXPECT_EQ(form.type("No", "TRO-03-0001").message().text, "Transaction No already exists");
    EXPECT_EQ(form.value("No"), "");
    form.type("No", "HAND-1").press("OK");
    EXPECT_EQ(ofNewest("TrNo"), "HAND-1");
}

TEST_F(OrderForms, OkWaitsForARatePeriodWithARate)
{
    // The first type finds no rate period at all. The second finds period 203, which has no rate.
    const std::pair<const char*, const char*> cases[] = {
        {"PTOX", "There is no appropriate Exchange Rate ID for this type."},
        {"PTOB", "Commercial Standard Rate for Exchange Rate Period = 203 had not been set"}};
    for (const auto& [type, complaint] : cases) {
        clerk.context.inTrType = type;
        Desk form = newOrder(transferOrders);
        EXPECT_EQ(form.message().text, complaint);
        EXPECT_FALSE(form.isEnabled("OK"));
        EXPECT_NE(form.type("Rate ID", "102").value("Rate ID"), "102") << "that period ended before the order's date";
        // A period typed by hand replaces the missing one, and OK is enabled once that period
        // covers the date and has a rate.
        form.type("Rate ID", "103");
        EXPECT_TRUE(form.isEnabled("OK"));
        EXPECT_EQ(form.value("Standard Exchange Rate"), "15,200.00");
    }
}

TEST_F(OrderForms, TheDateStaysWithinThePeriodAndBeforeTheSchedule)
{
    Desk form = openOrder(transferOrders, "PTO-03-0005");
    const std::string shown = form.value(dateEntry);
    const Date date = Date::parse(shown).value();

    EXPECT_THAT(form.type(dateEntry, date.plusDays(-60).text()).message().text,
                StartsWith("Transaction Date must be between 01-"));
    // The earliest delivery is two days after the order date. Three days is refused, and two is
    // accepted below, so the limit itself is allowed.
    EXPECT_THAT(form.type(dateEntry, date.plusDays(3).text()).message().text,
                HasSubstr("minimum Expected Delivery Date Schedule (" + date.plusDays(2).text() + ")"));
    // Both refusals put the old date back, unlike an entry that is emptied.
    EXPECT_EQ(form.value(dateEntry), shown);

    form.type(dateEntry, date.plusDays(2).text()).press("OK");
    EXPECT_EQ(ofOrder("PTO-03-0005", "Expected_Arv"), date.plusDays(2).iso());
}

TEST_F(OrderForms, AnotherRatePeriodFreezesTheLinesUntilTheFormIsReopened)
{
    const Date date = Date::parseIso(ofOrder("TTO-03-0003", "TrDate")).value();
    // Period 50 starts the day after the order's date and copies the end of period 3, so it must
    // be inserted before the next statement shortens period 3.
    execute("insert into DBA.QZXRPeriod select 50, XRType, $1::date + 1, Date2 from DBA.QZXRPeriod where XRPeriod = 3",
            {date});
    execute("update DBA.QZXRPeriod set Date2 = $1 where XRPeriod = 3", {date});
    execute("insert into DBA.QZXRate values (50, 'USD', 'IDR', 16000)");

    Desk form = openOrder(toolTransferOrders, "TTO-03-0003");
    // One day later falls into period 50. The lines on display belong to the old rate, so they and
    // the tool kit are frozen, while OK can still save the new period.
    EXPECT_EQ(form.type(dateEntry, date.plusDays(1).text()).message().text,
              "Changes will be refreshed after window is reopened");
    form.type(dateEntry, date.plusDays(2).text());
    for (const char* control : {"Lines", "Insert", "Change", "Tool Kit ID"})
        EXPECT_FALSE(form.isEnabled(control)) << control;
    form.press("OK");
    EXPECT_EQ(ofOrder("TTO-03-0003", "XRPeriod"), "50");
}

TEST_F(OrderForms, AnOrderWithLinesKeepsTheTypeAndEntityThatWereChosen)
{
    Desk form = newRoutedOrder(transferOrders).choose("Type", "Order at the tax rate").choose("Entity ID", "SRV");
    // The line is stored without the form's doing, so the refusals below depend on the form
    // noticing it in the database.
    addLine(transferOrders);
    // Entering the same date again must not replace the rate period that came with the type: 103
    // is still stored at the end.
    form.type(dateEntry, form.value(dateEntry));
    EXPECT_EQ(form.choose("Type", "Transfer order").message().text, "Transaction Type cannot be changed.");
    EXPECT_EQ(form.choose("Entity ID", "MFG").message().text, "Cannot change entity. This transaction has detail(s)");
    form.press("OK");
    EXPECT_EQ(ofNewest("concat_ws(' ', TrNo, XRPeriod, EntityID)"), "PTOT-03-0001 103 SRV");
}

TEST_F(OrderForms, OkStampsHeaderAndLinesButLookingWritesNothing)
{
    // Joins the header's stamp and the different stamps of its lines. concat treats null as empty,
    // so "/approver1" means that the header has none.
    const std::string stamps = "(select concat(h.Changed_by, '/', string_agg(distinct l.Changed_by, ','))"
                               " from DBA.PSTransDtl l where l.Sys = h.Sys)";
    execute("update DBA.PSTransDtl set Changed_by = 'approver1'");
    Desk look = openOrder(transferOrders, "PTO-03-0001", Request::view);
    EXPECT_EQ(look.title(), "View Record");
    EXPECT_FALSE(look.isEnabled("Write Off"));
    look.press("OK");
    EXPECT_EQ(ofOrder("PTO-03-0001", stamps), "/approver1");

    openOrder(transferOrders, "PTO-03-0001").press("OK");
    // OK stamps the header and its lines even though nothing was typed.
    EXPECT_EQ(ofOrder("PTO-03-0001", stamps), "clerk/clerk");
}

TEST_F(OrderForms, AnOrderApprovedMeanwhileIsNotChangedUnderItsSignature)
{
    Desk form = openOrder(transferOrders, "PTO-03-0003");
    const std::string date = ofOrder("PTO-03-0003", "TrDate");
    form.type(dateEntry, Date::parseIso(date)->plusDays(1).text());
    // A second window approves the order while the first still holds an unsaved date. That form
    // must look at the order again, both before a line and before saving.
    openOrder(transferOrders, "PTO-03-0003").press("Approve");

    EXPECT_EQ(form.press("Insert").message().text, "Cannot insert approved transaction detail");
    EXPECT_THAT(form.press("OK").message().text, HasSubstr("is approved"));
    EXPECT_EQ(ofOrder("PTO-03-0003", "concat_ws(' ', TrDate, Approved)"), date + " 1");
}

TEST_F(OrderForms, OnlyAnUnapprovedOrderIsDeletedAndOnlyWhenConfirmed)
{
    const int before = orderCount();
    EXPECT_EQ(openOrder(returnOrders, "PRO-03-0001", Request::remove).message().text, "It cannot be deleted.");
    openOrder(returnOrders, "PRO-03-0003", Request::remove).message();
    // The question was not confirmed, so the order is still there and has not been stamped either.
    EXPECT_EQ(ofOrder("PRO-03-0003", "concat(TrNo, Changed_by)"), "PRO-03-0003");

    openOrder(returnOrders, "PRO-03-0003", Request::remove).confirm();
    // A voided order can be deleted too, which makes the second of the two that are gone.
    openOrder(returnOrders, returnOrders.voided(), Request::remove).confirm();
    EXPECT_EQ(orderCount(), before - 2);
}

TEST_F(OrderForms, WhatIsLeftOfALineIsWrittenOff)
{
    Desk form = openOrder(transferOrders, "PTO-03-0002");
    // BOLT has been moved completely, so nothing is left of it to write off.
    EXPECT_FALSE(form.selectRow("Item ID", "BOLT", "Lines").isEnabled("Write Off"));
    form.selectRow("Item ID", "NUT", "Lines").press("Transferred");
    // The button opens another window over the order, and Escape returns to it with NUT still
    // selected.
    EXPECT_NE(form.title(), "Production Transfer Order");
    // Answered without confirming, the write-off leaves the mark in the W column empty.
    form.key(Key::escape).press("Write Off").message();
    EXPECT_THAT(form.column("W", "Lines"), ElementsAre("Fully moved", ""));

    EXPECT_EQ(form.press("Write Off").confirm().caption, "Write Off");
    EXPECT_THAT(form.column("W", "Lines"), ElementsAre("Fully moved", "Written off"));
    // The line just written off cannot be written off a second time.
    EXPECT_FALSE(form.isEnabled("Write Off"));
}

} // namespace
} // namespace qarvo
