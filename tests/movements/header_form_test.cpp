// What the header forms of all four kinds of movement do alike.
#include "movements/movement_forms.h"

namespace qarvo {
namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

} // namespace

// Each TEST_P below runs once for each of these four values. The test name suffix is the printed
// form of the value, so every kind must print as a distinct, valid test name.
INSTANTIATE_TEST_SUITE_P(Kinds, EachMovementForm,
                         testing::Values(materialTransfers, materialReturns, toolTransfers, toolReturns),
                         testing::PrintToStringParamName());

// The order is picked through the lookup, which fills and locks the store entry. The refusals in
// the middle leave the form usable, so the final OK shows that none of them spoiled the picked
// order.
TEST_P(EachMovementForm, APickedOrderGivesTheRouteAndTheLinesAndOkNumbersTheMovement)
{
    Desk form = insertForOrder(kind);
    EXPECT_FALSE(form.isShown("Production Order No"));
    EXPECT_FALSE(form.isEnabled("OK"));
    form.lookUp(kind.orderEntry).openRow("No", kind.order);

    EXPECT_EQ(form.value(kind.storeEntry), kind.store);
    EXPECT_EQ(form.value(kind.floorEntry), kind.floor);
    EXPECT_FALSE(form.isEnabled(kind.storeEntry));
    EXPECT_THAT(form.column("Description"), Not(IsEmpty()));

    // Keeps the first ten characters and changes the eleventh: an order PRO-03-0001 would become
    // PRO-03-0002. The refusal must also put the picked number back into the entry.
    form.type(kind.orderEntry, kind.order.substr(0, 10) + "2");
    EXPECT_THAT(form.message().text, EndsWith(" No cannot be changed"));
    EXPECT_EQ(form.value(kind.orderEntry), kind.order);
    form.choose("Transaction Type", kind.productionType);
    EXPECT_EQ(form.message().text, "Transaction Type cannot be changed.");

    // The order's own date is the lower limit for the movement. One day earlier is refused with
    // the limit in brackets, while the same day is accepted, so the boundary itself is tested.
    const Date orderDate = ask("select TrDate from DBA.PSTransHdr where TrNo = $1", {kind.order}).asDate();
    form.type("Date/Time", orderDate.plusDays(-1).text());
    EXPECT_THAT(form.message().text, EndsWith("(" + orderDate.text() + ")"));
    form.type("Date/Time", orderDate.text()).press("OK");

    EXPECT_FALSE(form.isOpen());
    // OK must draw the next number of period 3 and store the order's date as DueDate1. concat_ws
    // skips nulls, so a column left null shortens the text and fails the comparison.
    EXPECT_EQ(newest("concat_ws(' ', TrNo, InvoiceNo, DueDate1, Created_by)"),
              kind.code + "-03-0002 " + kind.order + " " + orderDate.iso() + " clerk");
    EXPECT_EQ(newest("(select count(*) from DBA.INTransHdrApproval a where a.Sys = INTransHdr.Sys)"), "1");
}

// Every number is typed into the same open form, so a refusal must leave it clean enough for the
// next attempt.
TEST_P(EachMovementForm, OnlyAnApprovedOrderOfItsOwnKindThatIsNotDatedLaterIsTaken)
{
    Desk form = insertForOrder(kind);
    // A refused number may leave Select on display. Escape closes it first, so that the checks
    // read the header form itself.
    const auto expectNothingTaken = [&] {
        if (form.isShown("Select"))
            form.key(Key::escape);
        EXPECT_EQ(form.value(kind.orderEntry), "");
        EXPECT_EQ(form.value(kind.storeEntry), "");
        EXPECT_FALSE(form.isEnabled("OK"));
    };
    for (const std::string& number : {materialTransfers.order, materialReturns.order, toolTransfers.order,
                                      toolReturns.order, kind.order.substr(0, 10) + "3", std::string("NOWHERE")}) {
        // The list names the orders of all four kinds, so the one belonging to the kind under test
        // has to be skipped; it would be accepted.
        if (number == kind.order)
            continue;
        SCOPED_TRACE(number);
        form.type(kind.orderEntry, number);
        expectNothingTaken();
    }
    // The kind's own order is used now, and only the movement's date stands in its way: at the
    // start of period 3 the order is dated later than the movement.
    form.type("Date/Time", ask("select PeriodStart from DBA.QZPeriod where PeriodID = 3").asDate().text());
    form.type(kind.orderEntry, kind.order);
    expectNothingTaken();
}

// insertForProduction leaves the store entry blank, so the first Cancel asks for confirmation and
// the row count stays the same. Once the store is typed the header is complete, and Cancel closes
// the form without a question and keeps the row.
TEST_P(EachMovementForm, CancelLeavesNothingUntilTheHeaderIsCompleteAndKeepsItFromThenOn)
{
    const int before = movements();
    Desk incomplete = insertForProduction(kind);
    EXPECT_EQ(incomplete.value(kind.floorEntry), kind.floor);
    EXPECT_FALSE(incomplete.isEnabled(kind.floorEntry));
    EXPECT_FALSE(incomplete.isEnabled("Insert"));
    incomplete.press("Cancel").confirm();
    EXPECT_FALSE(incomplete.isOpen());
    EXPECT_EQ(movements(), before);

    Desk complete = insertForProduction(kind).type(kind.storeEntry, kind.store);
    EXPECT_TRUE(complete.isEnabled("Insert"));
    complete.press("Cancel");
    EXPECT_FALSE(complete.isOpen());
    // The kept row must carry the production order's number, references and project, shifted by
    // one column: TrManualRef arrives in TrManualRef2, and TrManualRef2 in TaxInvoiceNo. The last
    // part is the colon that starts a provisional number, since OK was never pressed. Because
    // concat_ws drops nulls but keeps empty strings, a null on one side does not match an empty
    // string on the other.
    EXPECT_EQ(newest("concat_ws('|', OrderNo, TrManualRef2, TaxInvoiceNo, ProjectID, left(TrNo, 1))"),
              ask("select concat_ws('|', TrNo, TrManualRef, TrManualRef2, ProjectID, ':') from DBA.MF_OrderHdr"
                  " where TrNo = $1",
                  {kind.productionOrder})
                  .asText());
}

// The header is complete before the mode changes, so the disabled buttons come from the change
// alone. Going back needs the production order again, but not the store.
TEST_P(EachMovementForm, AnotherModeClosesTheLinesUntilItsOwnOrderIsGiven)
{
    Desk form = insertForProduction(kind).type(kind.storeEntry, kind.store);
    form.choose("Transaction Type", kind.orderType);
    EXPECT_FALSE(form.isEnabled("Insert"));
    EXPECT_FALSE(form.isEnabled("OK"));

    form.choose("Transaction Type", kind.productionType).type("Production Order No", kind.productionOrder);
    EXPECT_TRUE(form.isEnabled("OK"));
}

// The location is typed before the production order, the reverse of insertForProduction, which
// therefore can't be used here. The order then brings the same location for the other end, and the
// form clears the typed one rather than accept a movement from a place to itself.
TEST_P(EachMovementForm, AProductionOrderAtTheLocationAlreadyTypedDoesNotCompleteTheHeader)
{
    Desk form = insert(kind).choose("Transaction Type", kind.productionType).type(kind.storeEntry, kind.floor);
    form.type("Production Order No", kind.productionOrder);
    EXPECT_THAT(form.message().text, StartsWith("Items cannot be transfered "));
    EXPECT_EQ(form.value(kind.storeEntry), "");
    EXPECT_FALSE(form.isEnabled("OK"));
}

TEST_P(EachMovementForm, LinesFreezeTheKeyFields)
{
    Desk form = open(kind, kind.unapproved);
    // Reads the value before typing, so that it can check both the wording of the refusal and the
    // return of the old value.
    const auto expectRefused = [&](const std::string& entry, const std::string& typed, const std::string& refusal) {
        const std::string before = form.value(entry);
        EXPECT_EQ(form.type(entry, typed).message().text, refusal);
        EXPECT_EQ(form.value(entry), before);
    };
    expectRefused(kind.storeEntry, "CELL2", "Cannot change " + kind.storeEntry + ". This transaction has detail(s)");
    expectRefused("Project ID", "P-300", "Cannot change Project ID. This transaction has detail(s)");
    // Runs only where the entry can be typed into.
    if (form.isEnabled("Production Order No"))
        expectRefused("Production Order No", "MO-1008", "Production Order No cannot be changed");
    form.choose("Entity ID", "SRV");
    EXPECT_EQ(form.message().text, "Cannot change entity. This transaction has detail(s)");

    form.type("Exchange Rate ID", "103");
    EXPECT_EQ(form.message().text, "Changes will be refreshed after window is reopened");
    // Has to come last, because the new date disables the store entry that the earlier checks type
    // into.
    form.type("Date/Time", Date::today().text());
    EXPECT_FALSE(form.isEnabled("Change"));
    EXPECT_FALSE(form.isEnabled(kind.storeEntry));
}

// OK is never pressed, so the header's text is still unsaved when the line form opens. Returning
// from a line must not reload the header over it, and Approve has to write it.
TEST_P(EachMovementForm, WhatWasTypedSurvivesALineAndAnApprovalWhichLocksTheForm)
{
    Desk form = open(kind, kind.unapproved);
    form.type("Manual Ref.", "by hand").press("Change").press("Cancel");
    EXPECT_EQ(form.value("Manual Ref."), "by hand");

    form.type("Other Ref.", "urgent").press("Approve");
    EXPECT_EQ(stored("concat_ws('|', Approved, TrManualRef, TrManualRef2)", kind.unapproved), "1|by hand|urgent");
    for (const char* control : {"Date/Time", "Entity ID", "Manual Ref.", kind.storeEntry.c_str(), "Insert", "Delete"})
        EXPECT_FALSE(form.isEnabled(control)) << control;
    EXPECT_TRUE(form.isEnabled("Change"));
    // The kinds are told apart by their store. After approval exactly one of the two entries below
    // stays open: Other Ref. 2 for tools, Project ID for materials.
    const bool movesTools = kind.store == "TOOLCRIB";
    EXPECT_EQ(form.isEnabled("Other Ref. 2"), movesTools);
    EXPECT_NE(form.isEnabled("Project ID"), movesTools);

    // Unapproving opens the entries again, except the floor location, which stays locked as it is
    // on a new movement against a production order.
    form.press("Unapprove");
    for (const char* control : {"Date/Time", "Production Order No", kind.storeEntry.c_str(), "Insert"})
        EXPECT_TRUE(form.isEnabled(control)) << control;
    EXPECT_FALSE(form.isEnabled(kind.floorEntry));
}

TEST_P(EachMovementForm, LookingWritesNothing)
{
    // xmin is the PostgreSQL system column with the transaction that wrote the row version. Even
    // an update that sets the same values changes it, so an equal xmin shows that the header was
    // not written at all.
    const std::string version = stored("xmin::text", kind.unapproved);
    Desk viewOnly = open(kind, kind.unapproved, Request::change, 1);
    for (const char* control : {"OK", "Approve", "Insert", "Delete", "Manual Ref.", "Production Order No"})
        EXPECT_FALSE(viewOnly.isEditable(control)) << control;
    // The first Cancel closes the line that Change opened, the second closes the header.
    viewOnly.press("Change").press("Cancel").press("Cancel");
    EXPECT_FALSE(viewOnly.isOpen());

    Desk view = open(kind, kind.unapproved, Request::view);
    EXPECT_EQ(view.title(), "View Record");
    EXPECT_FALSE(view.press("OK").isOpen());
    EXPECT_EQ(stored("xmin::text", kind.unapproved), version);
}

TEST_P(EachMovementForm, OkStampsAChangedMovementAndOnlyAnUnapprovedOneIsDeleted)
{
    Clerk colleague = signIn("approver1");
    // The open() helper works for the clerk only, so the colleague's session loads the buffer and
    // calls the form itself. A different user is needed to tell a new stamp from an old one.
    colleague
        .open([this] {
            buffer<INTransHdr>().fetchByNumber(kind.unapproved);
            call(Request::change, [this] { kind.form(0); });
        })
        .press("OK");
    // Joins the header's stamp with each distinct stamp of its lines. One line still stamped by
    // the clerk would add a third name, and a movement without lines would give null.
    EXPECT_EQ(stored("Changed_by || (select string_agg(distinct ' ' || l.Changed_by, '') from DBA.INTransDtl l"
                     " where l.Sys = INTransHdr.Sys)",
                     kind.unapproved),
              "approver1 approver1");

    // Adds a P to the kind's code: MR would give MRP-03-0001. This movement is refused, whereas
    // the unapproved one below is deleted after confirmation.
    EXPECT_EQ(open(kind, kind.code + "P-03-0001", Request::remove).message().text, "It cannot be deleted.");
    Desk deleting = open(kind, kind.unapproved, Request::remove);
    deleting.confirm();
    EXPECT_FALSE(deleting.isOpen());
    EXPECT_EQ(stored("count(*)", kind.unapproved), "0");
}

TEST_P(EachMovementForm, RightsGovernTheLinesAndTheDateOfAStoredMovement)
{
    execute("call DBA.RevokeRights('clerk', $1, 'Delete|Trdate|Entity ID')", {kind.formProcedure});
    Desk form = open(kind, kind.unapproved);
    EXPECT_FALSE(form.isShown("Delete"));
    // Hiding the button is not enough: the Delete key in the list must not start a deletion
    // either.
    EXPECT_FALSE(form.clickInto("Lines").key(Key::remove).hasMessage());
    EXPECT_FALSE(form.isShown("Entity ID"));
    EXPECT_FALSE(form.isEnabled("Date/Time"));
    // The date right concerns stored movements only, so a new one can still be dated.
    EXPECT_TRUE(insert(kind).isEnabled("Date/Time"));

    execute("call DBA.RevokeRights('clerk', $1, 'Access')", {kind.formProcedure});
    // Counted after the insert above, so that only the refused one can make a difference.
    const int before = movements();
    Desk refused = insert(kind);
    refused.message();
    EXPECT_FALSE(refused.isOpen());
    EXPECT_EQ(movements(), before);
}

TEST_P(EachMovementForm, ARequiredExtraFieldHoldsBackTheNumber)
{
    // Makes Shift a required field. The first OK moves the focus there and leaves the provisional
    // number. The second must still give 0002, which shows that the failed attempt used up no
    // number.
    execute("update DBA.QZSetup set lookup1 = 1");
    Desk form = insertForOrder(kind).type(kind.orderEntry, kind.order).press("OK");
    EXPECT_EQ(form.focus(), "Shift");
    EXPECT_THAT(newest("TrNo"), StartsWith(":"));
    form.type("Shift", "DAY").press("OK");
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(newest("TrNo || String1"), kind.code + "-03-0002DAY");
}

} // namespace qarvo
