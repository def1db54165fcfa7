/*
 * Checks who may approve an order or a movement, in which sequence, what prevents it and when an
 * approval can be taken back. A test usually prepares the database with SQL, opens a list or form
 * as one of several users, presses Approve or Unapprove, and then compares the message, the
 * controls and the stored rows. Tests of ApprovalOf run for each kind of document, while those of
 * Approvals pick documents by number. Two results must be kept apart: signatures() lists the
 * approvers who have signed, and the header's Approved column tells whether the document as a
 * whole is approved.
 */
#include "platform/records/movements.h"
#include "platform/records/orders.h"
#include "support/demo_kinds.h"

namespace qarvo {
namespace {

using testing::HasSubstr;

class Approvals : public WindowTest {
protected:
    // Approve and Unapprove on the form act for the selected row of the approvers. The user and
    // the approver are separate arguments because a supervisor may work on the row of somebody
    // else.
    static Desk atApprover(Clerk& user, const DemoKind& kind, const std::string& number, const std::string& approver)
    {
        return formOf(user, kind, number).selectRow("Approver ID", approver, "Approvers");
    }

    /// Who has signed, in the order of the approvers.
    std::string signatures(const std::string& number)
    {
        // Without a signature the aggregate is null, which the tests expect to read as an empty
        // text.
        return ask("select string_agg(ApproverID, ' ' order by ApproverNo) from DBA.ApproverRow a"
                   " join DBA.vDocuments d using (Section, SiteID, Sys) where TrNo = $1 and a.Approved = 1",
                   {number})
            .asText();
    }

    // The name goes into the SQL as it is, so it can be an expression: "Approved || String1" gives
    // "1DAY" for an approved document with DAY in that column.
    Value column(const DemoKind& kind, const std::string& name, const std::string& number)
    {
        return ask("select " + name + " from " + kind.headers() + " where TrNo = $1", {number});
    }

    /// Gives every type the approvers of one, and has the clerk save the awaiting document so that it gets them.
    void useApproversOf(const std::string& type, const DemoKind& kind)
    {
        execute("update DBA.QZTrType set ApprovalSetID = (select ApprovalSetID from DBA.QZTrType where TrType = $1)",
                {type});
        formOf(clerk, kind, kind.unapproved).press("OK");
    }

    /// A new order from `from` to `to`, to be approved at once.
    Desk newOrder(const DemoKind& kind, const std::string& from, const std::string& to)
    {
        // This stays set in the clerk's context, so it also holds for whatever he opens later in
        // the same test.
        clerk.context.immediateApprove = true;
        return clerk.open(kind.list).key(Key::insert).type("From Location ID", from).type("To Location  ID", to);
    }

    std::string newestOrder() { return ask("select TrNo from DBA.PSTransHdr order by Sys desc").asText(); }

    Clerk approver1 = signIn("approver1");
    Clerk approver2 = signIn("approver2");
    Clerk supervisor = signIn("supervisor");
};

// Each test gets one kind and that kind's document awaiting approval. number refers into kind, so
// kind must stay declared first.
class ApprovalOf : public Approvals, public testing::WithParamInterface<DemoKind> {
protected:
    const DemoKind& kind = GetParam();
    const std::string& number = kind.unapproved;
};

INSTANTIATE_TEST_SUITE_P(EveryKind, ApprovalOf, testing::ValuesIn(everyKind), testing::PrintToStringParamName());

TEST_P(ApprovalOf, TheTabSavesWhatWasTypedAndLocksUntilTheSignatureIsTakenBack)
{
    // With lookup1 set, an empty Shift stops the signature, and the form leads the user to the
    // field instead of showing a message.
    execute("update DBA.QZSetup set lookup1 = 1");
    Desk form = atApprover(clerk, kind, number, "clerk").press("Approve");
    EXPECT_EQ(form.focus(), "Shift");
    EXPECT_EQ(signatures(number), "");

    form.type("Shift", "DAY").press("Approve");
    // OK was never pressed, so it is Approve that has stored DAY together with the approval.
    EXPECT_EQ(column(kind, "Approved || String1", number), "1DAY");
    EXPECT_TRUE(form.isShown("Approved"));
    EXPECT_FALSE(form.isEditable("Shift"));
    EXPECT_EQ(form.selected("Approved Date", "Approvers"), Date::today().text());

    form.press("Unapprove");
    EXPECT_EQ(signatures(number), "");
    EXPECT_TRUE(form.isShown("Approval"));
    EXPECT_TRUE(form.isEditable("Shift"));
    // Taking back one's own signature leaves no entry in the log; a supervisor doing it for
    // somebody else does.
    EXPECT_EQ(ask("select count(*) from DBA.QZExceptionLog").asInt(), 0);
}

TEST_P(ApprovalOf, TheListAsksForRequiredExtraFieldsAndSignsOnce)
{
    execute("update DBA.QZSetup set lookup2 = 1");
    Desk list = listAt(clerk, kind, number).press("Approve");
    EXPECT_EQ(list.message().text, "Access denied !|One or more extra fields has not been set.");

    // The missing field is filled in behind the open list. The next press must look at the
    // database again, not at what the list read before.
    execute("update " + kind.headers() + " set String2 = 'CC-10' where TrNo = $1", {number});
    list.press("Approve");
    EXPECT_EQ(column(kind, "Approved || String2", number), "1CC-10");
    EXPECT_FALSE(list.isEnabled("Approve"));
    EXPECT_FALSE(listAt(approver1, kind, number).isEnabled("Approve"));
}

TEST_P(ApprovalOf, ASequenceHoldsBothWaysAndASupervisorsUnapprovalIsLogged)
{
    // In this set approver1 comes before approver2, so approver2 tries too early here.
    useApproversOf("PTOS", kind);
    Desk second = atApprover(approver2, kind, number, "approver2").press("Approve");
    const Message outOfTurn = second.message();
    EXPECT_EQ(outOfTurn.text, "Access denied !|Another user must approve first.");
    EXPECT_EQ(outOfTurn.icon, kind.isOrder ? MessageIcon::exclamation : MessageIcon::error);
    EXPECT_TRUE(second.shows("Sequential, No Group"));
    // A supervisor cannot sign for another approver, although he can take that approver's
    // signature back, as shown further down.
    EXPECT_FALSE(atApprover(supervisor, kind, number, "approver1").isEnabled("Approve"));

    Desk first = atApprover(approver1, kind, number, "approver1").press("Approve");
    // This form was opened before approver1 signed, and has to notice the new signature without
    // being opened again.
    second.press("Approve");
    // The sequence holds backwards as well: the first signature cannot go while the second stands.
    EXPECT_EQ(first.press("Unapprove").message().text, "Access denied !|Another user must unapprove first.");
    EXPECT_FALSE(second.selectRow("Approver ID", "approver1", "Approvers").isEnabled("Unapprove"));

    // The supervisor takes back the later signature on approver2's row, so only the first remains,
    // and the log names him and the document.
    atApprover(supervisor, kind, number, "approver2").press("Unapprove");
    EXPECT_EQ(signatures(number), "approver1");
    EXPECT_EQ(ask("select concat_ws('/', Message, Section, Kind, Document) from DBA.QZExceptionLog"),
              "Supervisor (supervisor) unapproves transaction no " + number +
                  (kind.isOrder ? "/IN/Order/Purchase Order" : "/IN/Transaction/Debit Adjustment"));
}

TEST_P(ApprovalOf, OnlyTheListsOfMovementsInsistOnTheSequence)
{
    useApproversOf("PTOS", kind);
    Desk list = listAt(approver2, kind, number).press("Approve");
    if (!kind.isOrder) {
        EXPECT_EQ(list.message().text, "Access denied !|Another user must approve first.");
    }
    // From the list of orders, approver2 signs although approver1 has not; from a list of
    // movements the same press is refused. On the form both kinds keep the sequence.
    EXPECT_EQ(signatures(number), kind.isOrder ? "approver2" : "");
}

TEST_F(Approvals, GroupsSignInTurn)
{
    // The second member is what the clerk is told when he withdraws after the later group has
    // signed. The wording differs between orders and movements, and the text for orders starts
    // with "1.".
    const std::pair<DemoKind, std::string> cases[]{
        {returnOrders, "1.Access denied !|Another group must unapprove first."},
        {materialTransfers, "Access denied !|Another user must unapprove first."}};
    for (const auto& [kind, laterGroupHasSigned] : cases) {
        SCOPED_TRACE(kind.name);
        useApproversOf("PTOG", kind);
        Desk second = atApprover(approver2, kind, kind.unapproved, "approver2").press("Approve");
        EXPECT_EQ(second.message().text, "Access denied !|Another group must approve first.");
        Desk first = atApprover(clerk, kind, kind.unapproved, "clerk").press("Approve");
        // The clerk's signature has completed the first group, so the form that was refused a
        // moment ago may now sign. One signature from each group is enough for the document to
        // count as approved.
        second.press("Approve");
        EXPECT_EQ(column(kind, "Approved", kind.unapproved).asInt(), 1);
        EXPECT_EQ(first.press("Unapprove").message().text, laterGroupHasSigned);
    }
}

TEST_F(Approvals, TheTabDescribesAPartialSetWhoseSecondSignatureSuffices)
{
    // The minimum is 2 and one press by the clerk completes the approval, so this document already
    // carries one signature when the test begins.
    Desk form = atApprover(clerk, transferOrders, "PTOP-03-0001", "clerk");
    EXPECT_TRUE(form.shows("Not Sequential"));
    EXPECT_TRUE(form.shows("Partial, Minimal = 2"));
    EXPECT_TRUE(form.press("Approve").isShown("Approved"));
}

TEST_F(Approvals, AnIncompleteDocumentIsRefusedAndNothingTypedIsSavedOrLost)
{
    // The document is found by Sys because the last fault empties its number.
    const std::string key = " where Sys = " + column(returnOrders, "Sys", "PRO-03-0003").asText();
    Desk form = atApprover(clerk, returnOrders, "PRO-03-0003", "clerk").type("Shift", "late");
    // The faults add up, as none is undone before the next. The last case therefore has neither
    // lines nor a number, and its message shows that the number is complained about first.
    const std::pair<std::string, std::string> faults[]{
        {"update DBA.PSTransDtl set QT = 0, Qty = 0", "Access denied !|One or more item(s) has no quantity."},
        {"delete from DBA.PSTransDtl", "Access denied !|Transaction detail is empty."},
        {"update DBA.PSTransHdr set TrNo = ''",
         "Cannot approve document with malformed transaction number (:nnn...)."}};
    for (const auto& [fault, refusal] : faults) {
        execute(fault + key);
        EXPECT_EQ(form.press("Approve").message().text, refusal);
        EXPECT_EQ(form.value("Shift"), "late");
        // "0" means not approved and nothing in String1: "late" is still on the form but has not
        // been stored.
        EXPECT_EQ(ask("select Approved || String1 from DBA.PSTransHdr" + key), "0");
    }
}

TEST_F(Approvals, WhatAColleagueDidMeanwhileIsNeitherUndoneNorOverlooked)
{
    Desk form = atApprover(clerk, returnOrders, "PRO-03-0003", "clerk").type("Shift", "late");
    // The colleague's change comes after the form has read the order. Approving has to store the
    // typed Shift and leave his reference alone, which gives "theirs late".
    execute("update DBA.PSTransHdr set TrManualRef = 'theirs' where TrNo = 'PRO-03-0003'");
    form.press("Approve");
    EXPECT_EQ(column(returnOrders, "TrManualRef || ' ' || String1", "PRO-03-0003"), "theirs late");

    Desk list = listAt(clerk, toolTransferOrders, "TTO-03-0003");
    // The list still shows the order as it was before it was voided. Here the press must be
    // refused, or a void document would be signed.
    execute("update DBA.PSTransHdr set Void_ = 1 where TrNo = 'TTO-03-0003'");
    EXPECT_THAT(list.press("Approve").message().text, HasSubstr("has changed in the meantime"));
    EXPECT_EQ(column(toolTransferOrders, "Void_ || ' ' || Approved", "TTO-03-0003"), "1 0");
}

TEST_F(Approvals, ACheckThatCouldNotBeMadeHasNotPassed)
{
    // Renaming the function makes the check against the plan end in a database error. The
    // exception and its reason are already filled in, so a missing reason is not what stops the
    // approval.
    execute("alter function DBA.MF_ItemInPlanbyPDOPTO rename to Gone;"
            "update DBA.PSTransHdr set QtyException = 1, QtyExceptReason = 'scrap' where TrNo = 'PTO-03-0005'");
    EXPECT_EQ(atApprover(clerk, transferOrders, "PTO-03-0005", "clerk").press("Approve").message().caption,
              "File Error");
    EXPECT_EQ(signatures("PTO-03-0005"), "");

    execute("alter function DBA.QZ_AllowedToUnapprove rename to AlsoGone");
    Desk form = atApprover(clerk, transferOrders, "PTOG-03-0001", "clerk").press("Approve");
    // The same for the way back: if the question whether he may unapprove fails, the signature
    // stays. This failure comes without a caption, unlike the one above.
    const Message failure = form.press("Unapprove").message();
    EXPECT_THAT(failure.text, testing::HasSubstr("does not exist"));
    EXPECT_EQ(failure.caption, "");
    EXPECT_EQ(signatures("PTOG-03-0001"), "clerk");
}

TEST_F(Approvals, TheTabShowsThatAChangeOfTheLinesHasClearedASignature)
{
    useApproversOf("PTOP", toolTransferOrders);
    Desk form = atApprover(clerk, toolTransferOrders, toolTransferOrders.unapproved, "clerk").press("Approve");
    // The change of a line withdraws the signature in the database, and the approvers on the open
    // form must show it without being opened again.
    form.press("Change").type("Qty", "2").press("OK");
    EXPECT_EQ(form.selected("A", "Approvers"), "");
    // Signed once more, because adding a tool kit is a second way to change the lines and has to
    // clear the signature as well.
    form.press("Approve").type("Tool Kit ID", "KIT-CUT");
    EXPECT_EQ(form.selected("A", "Approvers"), "");
}

TEST_F(Approvals, AFormThatIsOnlyLookedAtSignsNothing)
{
    Desk order = clerk.open([] {
        buffer<PSTransHdr>().fetchByNumber("PRO-03-0003");
        call(Request::view, fReturnOrder);
    });
    EXPECT_FALSE(order.isEnabled("Approve") || order.isEnabled("ADD"));

    // The request is for a change this time, yet the form called with 1 does not let the clerk
    // sign either.
    Desk movement = clerk.open([] {
        buffer<INTransHdr>().fetchByNumber("MTP-03-0002");
        call(Request::change, [] { fTransferMaterialtoProd(1); });
    });
    EXPECT_FALSE(movement.isEnabled("Approve"));
}

TEST_F(Approvals, AnApprovalThatOthersRelyOnStays)
{
    struct Case {
        DemoKind kind;
        std::string number;
        bool canUnapprove;
    };
    // Apart from the tool returns, each kind with a document that stays approved also has one that
    // the clerk can unapprove. So a disabled button comes from the document and not from a missing
    // right.
    const Case cases[]{
        {transferOrders, "PTO-03-0001", true},     {transferOrders, "PTO-03-0002", false}, // moved against
        {toolTransferOrders, "TTO-03-0001", true}, {toolTransferOrders, "TTO-03-0002", false},
        {toolReturnOrders, "TRO-03-0001", true},   {toolReturnOrders, "TRO-03-0002", false},
        {materialTransfers, "MTP-03-0001", true},  {materialTransfers, "MT-03-0001", false}, // posted
        {toolTransfers, "TTP-03-0001", false},                                               // a tool has come back
        {toolTransfers, "TT-03-0001", true}, // so has one of these, but there is no production order to match
        {toolReturns, "TRP-03-0001", true}};
    for (const Case& each : cases)
        EXPECT_EQ(atApprover(clerk, each.kind, each.number, "clerk").isEnabled("Unapprove"), each.canUnapprove)
            << each.number;
}

TEST_F(Approvals, AnUnplannedToolBlocksItsTransferOnlyByComingBackItself)
{
    EXPECT_TRUE(formOf(clerk, toolTransfers, "TTP-03-0002").press("Approve").isEnabled("Unapprove"));
    // Until now this return did not stand in the way of the transfer. Once its lines carry GAUGE,
    // the tool itself has come back and the transfer can no longer be unapproved.
    execute("update DBA.INTransDtl set ItemID = 'GAUGE' where Sys = $1", {column(toolReturns, "Sys", "TRP-03-0002")});
    EXPECT_FALSE(formOf(clerk, toolTransfers, "TTP-03-0002").isEnabled("Unapprove"));
}

TEST_F(Approvals, AMovementOfAClosedProductionOrderStaysApproved)
{
    execute("update DBA.MF_OrderHdr set Status = 5 where TrNo = 'MO-1002'");
    // The button stays enabled for a closed production order, and the refusal comes as a message
    // after the press. Status 5 is what that message calls closed.
    const Message refusal = atApprover(clerk, materialReturns, "MRP-03-0001", "clerk").press("Unapprove").message();
    EXPECT_EQ(refusal.text, "Production Order has been closed||Reopen it first !");
    EXPECT_EQ(refusal.caption, "Failed!");
    EXPECT_EQ(signatures("MRP-03-0001"), "clerk");
}

TEST_F(Approvals, ARestrictedPeriodStopsMovementsAndAClosedOneOrdersToo)
{
    for (const int status : {1, 2}) {
        execute("update DBA.QZPeriod set PeriodStatus = $1 where PeriodID = 3", {status});
        for (const DemoKind& kind : std::vector<DemoKind>{returnOrders, materialReturns}) {
            // Only one of the four combinations allows signing: the return order in status 1. In
            // status 2 orders are stopped too, and the movement is stopped in both.
            const bool takesSignatures = kind.isOrder && status == 1;
            Desk desk = listAt(clerk, kind, kind.unapproved);
            EXPECT_EQ(desk.isEnabled("Approve"), takesSignatures) << kind.name << status;
            // Enter opens the form from the list, and both must give the same answer.
            EXPECT_EQ(desk.key(Key::enter).isEnabled("Approve"), takesSignatures) << kind.name << status;
        }
    }
}

TEST_F(Approvals, AQuantityAboveThePlanNeedsAnExceptionWithAReasonWhichIsLogged)
{
    // The list offers no place for an exception, so it sends the user to the tab. The form then
    // refuses until the exception is ticked, and after that until a reason is given.
    Desk desk = listAt(clerk, transferOrders, "PTO-03-0005").press("Approve");
    EXPECT_EQ(desk.message().text, "Cannot approve transaction from this section, Please approve on Approval Tab."
                                   "|The Quantity of one or more item(s) has exceeding its planning quantity.");
    EXPECT_EQ(
        desk.key(Key::enter).press("Approve").message().text,
        "Cannot Approve Transaction because quantity of one or more item(s) has exceeding its planning quantity.");
    EXPECT_EQ(desk.tick("Quantity Exceeds Exception").press("Approve").message().text,
              "Please insert Reasons of Qty Exception first.");
    // Besides the message, the focus moves to the field that has to be filled in.
    EXPECT_EQ(desk.focus(), "Reasons of Qty Exception");

    desk.type("Reasons of Qty Exception", "scrap").press("Approve");
    EXPECT_EQ(column(transferOrders, "Approved || QtyExceptReason", "PTO-03-0005"), "1scrap");
    // One entry for the one item above its plan, with the user, the production order and the
    // reason.
    EXPECT_EQ(
        ask("select string_agg(concat_ws(' ', LoginID, PlanNo, ItemID, Reason), ',') from DBA.MF_QtyExceptionLog"),
        "clerk MO-1002 STEEL scrap");
    EXPECT_FALSE(desk.isEditable("Quantity Exceeds Exception"));
}

TEST_F(Approvals, ARequestIsThePlanOfTransferOrdersAlone)
{
    // Both orders get the same request, but only the transfer order is measured against it. The
    // return order further down is approved without an exception.
    execute("update DBA.PSTransHdr set TrManualRef2 = 'REQ-2002' where TrNo in ('PTO-03-0003', 'PRO-03-0003')");
    Desk form = formOf(clerk, transferOrders, "PTO-03-0003").press("Approve");
    EXPECT_EQ(form.message().text,
              "Cannot Approve Transaction because one or more item(s) is not in planning item(s).");
    form.tick("Quantity Exceeds Exception").press("Approve");
    // The request takes the place of the production order as PlanNo, and each item outside the
    // plan gets its own entry.
    EXPECT_EQ(ask("select string_agg(PlanNo || ' ' || ItemID, ', ' order by ItemID) from DBA.MF_QtyExceptionLog"),
              "REQ-2002 BOLT, REQ-2002 WASHER");

    EXPECT_FALSE(formOf(clerk, returnOrders, "PRO-03-0003").press("Approve").isShown("Quantity Exceeds Exception"));
    EXPECT_EQ(signatures("PRO-03-0003"), "clerk");
}

TEST_F(Approvals, AnOrderWithoutAPlanLosesItsExceptionWhichNeedsARight)
{
    // Here the order has no request, so there is no plan to exceed: the approval goes through and
    // the tick is stored as 0.
    formOf(clerk, transferOrders, "PTO-03-0003").tick("Quantity Exceeds Exception").press("Approve");
    EXPECT_EQ(column(transferOrders, "Approved || ' ' || QtyException", "PTO-03-0003"), "1 0");

    execute("call DBA.RevokeRights('clerk', 'FTransferOrder', 'Qty Exception App.')");
    // The order that would need the exception does not even show it once the right is gone.
    EXPECT_FALSE(formOf(clerk, transferOrders, "PTO-03-0005").isShown("Quantity Exceeds Exception"));
}

TEST_F(Approvals, ANewOrderIsApprovedAtOnceWithTheTickAndItsRight)
{
    // The first OK accepts the line and the second the order. newOrder has switched immediate
    // approval on in the context, so the tick is there from the start and only the other case
    // touches it.
    const auto enter = [&](bool ticked) {
        Desk form = newOrder(returnOrders, "LINE1", "WH1").press("Insert").type("Item ID", "BOLT").type("Qty", "2");
        form.press("OK");
        if (!ticked)
            form.tick("Immediate Approve", false);
        form.press("OK");
        return signatures(newestOrder());
    };
    EXPECT_EQ(enter(true), "clerk");
    EXPECT_EQ(enter(false), "");

    Desk empty = newOrder(returnOrders, "LINE1", "WH1").press("OK");
    EXPECT_EQ(empty.message().text, "Access denied !|Transaction detail is empty.");
    // The refusal concerns the approval alone: the order without lines has still been saved and is
    // selected in the list.
    EXPECT_EQ(empty.selected("No"), newestOrder());

    execute("call DBA.RevokeRights('clerk', 'FReturnOrder', 'Immediate')");
    // Without the right nothing is signed, although the context still asks for immediate approval.
    EXPECT_EQ(enter(true), "");
}

TEST_F(Approvals, ImmediateApprovalAcceptsNoException)
{
    // On the tab an exception with a reason lets such an order pass. Here 121 is above the plan
    // and both are given, yet the approval is refused.
    Desk form = newOrder(transferOrders, "WH1", "LINE1").press("Insert");
    form.type("Prod. Order No", "MO-1001").type("Operation No", "10").tick("Use Item from planning");
    form.type("Item ID", "BOLT").type("Qty", "121").press("OK");
    form.tick("Quantity Exceeds Exception").type("Reasons of Qty Exception", "scrap").press("OK");
    EXPECT_EQ(form.message().text,
              "Cannot approve transaction from Immediate Approve section, Please approve on Approval Tab."
              "|The Quantity of one or more item(s) has exceeding its planning quantity.");
    // "0scrap" shows that the order was saved with its reason but not approved, so it can go on
    // from the tab.
    EXPECT_EQ(column(transferOrders, "Approved || QtyExceptReason", newestOrder()), "0scrap");
}

TEST_F(Approvals, ANewMovementIsApprovedAtOnce)
{
    // newOrder sets this for orders; a movement has to be given it here. The number below is
    // fixed, so no other material transfer may be entered before this one.
    clerk.context.immediateApprove = true;
    Desk form =
        clerk.open(materialTransfers.list).key(Key::insert).choose("Transaction Type", "Transfer against an order");
    // No line is typed: the number of the order is all that the transfer needs to be saved and
    // signed.
    form.type("Transfer Order No", "PTO-03-0001").press("OK");
    EXPECT_EQ(signatures("MT-03-0002"), "clerk");
}

} // namespace
} // namespace qarvo
