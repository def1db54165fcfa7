#include "returns/materials/approval.h"

#include "documents/movement/movement_approval.h"

namespace qarvo {

const ApprovalKind& materialReturnApproval()
{
    static const ApprovalKind kind = movementApproval({"Return Material to Warehouse"});
    return kind;
}

} // namespace qarvo
