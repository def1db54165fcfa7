/*
 * Fits movements into the shared approval machinery: one family describes their tables, statements
 * and messages, and movementApproval adds the checks for each way of approving. The checks come as
 * ordered lists, shared ones beside those defined here.
 */
#include "documents/movement/movement_approval.h"

#include "common/document_kind.h"
#include "platform/classes/messages.h"
#include "platform/records/movements.h"

namespace qarvo {
namespace {

bool takesSignatures(const DocumentHeader& header, const QZPeriod& period)
{
    // The cast is unchecked, so this family must be given only headers that really are INTransHdr.
    return period.isOpen() && !header.isVoid() && !static_cast<const INTransHdr&>(header).isPosted();
}

Outcome isGroupsTurnToUnapprove(Signing& signing)
{
    return hasNoLaterGroupSignature(signing, "Access denied !|Another user must unapprove first.");
}

// The quantity query looks at lines with TransCode 21 alone, so a line of another code with a QT
// of 0 is not reported.
const ApprovalFamily movements{
    .section = section::movements,
    .approverRow = []() -> ApproverRow { return INTransHdrApproval(); },
    .lineTotal = []() -> LineTotal { return VSumINTransDtl(); },
    .createApproversStatement = "call DBA.INCreate_INTransHdr_Approval($1, $2, $3, $4)",
    .linesWithoutQuantityQuery =
        "select from DBA.INTransDtl where SiteID = $1 and Sys = $2 and QT <= 0 and TransCode = 21",
    .takesSignatures = takesSignatures,
    .refusalIcon = MessageIcon::error,
    .isGroupsTurnToUnapprove = isGroupsTurnToUnapprove,
    .logKind = "Transaction",
    .logDocument = "Debit Adjustment",
};

Verdict isProductionOrderClosed(const std::string& number)
{
    // A Status of 5 counts as closed, 4 does not, and void orders are left out.
    return sql::exists("select from DBA.MF_OrderHdr where TransCode = 1 and TrNo = $1 and Status > 4 and Void_ = 0",
                       {number});
}

Outcome hasNoClosedProductionOrder(Signing& signing)
{
    const Verdict isClosed = isProductionOrderClosed(static_cast<INTransHdr&>(signing.header).productionOrder());
    if (isClosed.isYes())
        message("Production Order has been closed||Reopen it first !", "Failed!", MessageIcon::error);
    // If the server could not answer, the verdict is neither yes nor no, and unapproving stops
    // without the message above.
    return isClosed.isNo() ? Outcome::proceed : Outcome::stop;
}

} // namespace

ApprovalKind movementApproval(ExtraFieldKind extraFields)
{
    // Immediate approval is the one that does not ask for the required extra fields.
    return {
        .family = movements,
        .extraFields = std::move(extraFields),
        .onTab = {hasFinalNumber, hasRequiredExtraFields, hasLines, hasQuantities, isTurnToApprove},
        .immediately = {hasFinalNumber, hasLines, hasQuantities, isTurnToApprove},
        .fromList = {hasFinalNumber, hasLines, hasQuantities, hasRequiredExtraFields, isTurnToApprove},
        .beforeUnapproving = {hasNoClosedProductionOrder, isTurnToUnapprove},
    };
}

} // namespace qarvo
