/*
 * Builds the approval kind of tool orders once, on first use, for all callers.
 */
#include "orders/tools/approval.h"

#include "documents/order/order_approval.h"

namespace qarvo {

const ApprovalKind& toolTransferOrderApproval()
{
    static const ApprovalKind kind = toolOrderApproval("Production Transfer Order Tools");
    return kind;
}

} // namespace qarvo
