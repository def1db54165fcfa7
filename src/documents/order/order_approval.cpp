/*
 * Defines how orders are approved: a shared family of queries and rules, the checks run at each
 * way of signing, and the test of whether an approved order is already relied on by movements. The
 * general order kind is built first, and the tool kind is derived from it by replacing that last
 * test. The checks are plain functions, kept in lists by the approval kind.
 */
#include "documents/order/order_approval.h"

#include "common/document_kind.h"
#include "documents/approval_state.h"
#include "platform/records/orders.h"

namespace qarvo {
namespace {

Outcome isGroupsTurnToUnapprove(Signing& signing)
{
    const sql::PlainFailures failures;
    return hasNoLaterGroupSignature(signing, "1.Access denied !|Another group must unapprove first.");
}

const ApprovalFamily orders{
    .section = section::orders,
    .approverRow = []() -> ApproverRow { return PSTransHdrApproval(); },
    .lineTotal = []() -> LineTotal { return VSumSOTransDtl(); },
    .createApproversStatement = "call DBA.PSCreate_PSTransHdr_Approval($1, $2, $3, $4)",
    .linesWithoutQuantityQuery = "select from DBA.PSTransDtl where SiteID = $1 and Sys = $2 and QT <= 0",
    .takesSignatures = [](const DocumentHeader& order,
                          const QZPeriod& period) { return !order.isVoid() && !period.isClosed(); },
    .refusalIcon = MessageIcon::exclamation,
    .isGroupsTurnToUnapprove = isGroupsTurnToUnapprove,
    .logKind = "Order",
    .logDocument = "Purchase Order",
};

Verdict hasLiveMovement(const DocumentHeader& order)
{
    // The view is searched by order number alone, while rows of INTransHdr count only if they are
    // not void.
    return sql::isTrue("select exists (select from DBA.vPS_IN where OrderNo = $1)"
                       " or exists (select from DBA.INTransHdr where OrderNo = $1 and Void_ = 0)",
                       {order.TrNo});
}

Verdict isApprovedAndMoved(const DocumentHeader& order, const ApproverRow& approver)
{
    // The server is asked only when the approver has signed and the header says approved;
    // otherwise the answer is a plain no. A failed query passes through as a failure.
    return approver.hasSigned() && order.isApproved() ? hasLiveMovement(order) : Verdict(false);
}

/// Also notices an approval that was completed after the form had read its header.
Verdict isFullySignedAndMoved(const DocumentHeader& order, const ApproverRow& approver)
{
    // Suppose the form read the header as unapproved and the last signature came later: the header
    // still says no, so completeness is asked of the server before movements are sought.
    if (!approver.hasSigned() || order.isApproved())
        return isApprovedAndMoved(order, approver);
    const Verdict isComplete = approvalIsComplete(order, section::orders);
    // Returning isComplete itself keeps a failed query distinct from a no.
    return isComplete.isYes() ? hasLiveMovement(order) : isComplete;
}

} // namespace

ApprovalKind orderApproval(ExtraFieldKind extraFields)
{
    // The lists differ deliberately: immediate approval leaves out the required extra fields, and
    // approval from a list leaves out the turn.
    return {
        .family = orders,
        .extraFields = std::move(extraFields),
        .onTab = {hasFinalNumber, hasRequiredExtraFields, hasLines, hasQuantities, isTurnToApprove},
        .immediately = {hasFinalNumber, hasLines, hasQuantities, isTurnToApprove},
        // On purpose, a list lets an approver sign out of turn.
        .fromList = {hasFinalNumber, hasLines, hasQuantities, hasRequiredExtraFields},
        .beforeUnapproving = {isTurnToUnapprove},
        .isReliedOn = isFullySignedAndMoved,
    };
}

ApprovalKind toolOrderApproval(std::string kindName)
{
    ApprovalKind kind = orderApproval({.name = std::move(kindName), .reservedText = 3});
    // Tool orders rely on the approval state in the header as read, without asking the server
    // whether signing has since been completed.
    kind.isReliedOn = isApprovedAndMoved;
    return kind;
}

} // namespace qarvo
