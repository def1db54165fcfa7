/*
 * Builds, on first use, the one shared set of approval steps for production transfer orders,
 * adding plan and quantity checks to those of the common order approval.
 */
#include "orders/materials/approval.h"

#include "documents/order/order_approval.h"
#include "orders/materials/plan_checks.h"

namespace qarvo {

const ApprovalKind& materialTransferOrderApproval()
{
    static const ApprovalKind kind = [] {
        ApprovalKind approval = orderApproval({"Production Transfer Order"});
        approval.onTab = {hasFinalNumber, hasRequiredExtraFields,  hasLines,
                          hasQuantities,  keepsPlanOrHasException, isTurnToApprove};
        // Copied before the next line inserts into it, so the plan check for immediate approval
        // does not get into the tab's list.
        approval.immediately = approval.onTab;
        approval.immediately.insert(approval.immediately.begin(), keepsPlanForImmediateApproval);
        approval.fromList.insert(approval.fromList.begin(), keepsPlanForList);
        approval.extendTab = offerQuantityException;
        approval.recordWithSignature = logQuantityException;
        return approval;
    }();
    return kind;
}

} // namespace qarvo
