#include "returnorders/materials/approval.h"

#include "documents/order/order_approval.h"

namespace qarvo {

const ApprovalKind& materialReturnOrderApproval()
{
    static const ApprovalKind kind = orderApproval({"Production Return Order"});
    return kind;
}

} // namespace qarvo
