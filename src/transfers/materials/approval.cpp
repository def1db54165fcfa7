/*
 * Supplies the approval rules of material transfers, built on the first call and then shared.
 */
#include "transfers/materials/approval.h"

#include "documents/movement/movement_approval.h"

namespace qarvo {

const ApprovalKind& materialTransferApproval()
{
    static const ApprovalKind kind = movementApproval({"Transfer Material to Production"});
    return kind;
}

} // namespace qarvo
