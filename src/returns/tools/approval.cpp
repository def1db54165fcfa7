/*
 * Supplies the approval rules of tool returns, built on the first call and then shared by
 * reference.
 */
#include "returns/tools/approval.h"

#include "documents/movement/movement_approval.h"

namespace qarvo {

const ApprovalKind& toolReturnApproval()
{
    static const ApprovalKind kind = [] {
        ApprovalKind approval = movementApproval({"Return Tools to Warehouse"});
        // Both lists hold the same five conditions; only the last two change places.
        approval.onTab = {hasFinalNumber, hasLines, hasQuantities, hasRequiredExtraFields, isTurnToApprove};
        approval.fromList = {hasFinalNumber, hasLines, hasQuantities, isTurnToApprove, hasRequiredExtraFields};
        return approval;
    }();
    return kind;
}

} // namespace qarvo
