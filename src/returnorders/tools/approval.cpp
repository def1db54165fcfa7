#include "returnorders/tools/approval.h"

#include "documents/order/order_approval.h"

namespace qarvo {

const ApprovalKind& toolReturnOrderApproval()
{
    static const ApprovalKind kind = toolOrderApproval("Production Return Order Tools");
    return kind;
}

} // namespace qarvo
