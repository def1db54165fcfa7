/*
 * Both functions start from the approver row that ownApproverRow finds for the header.
 */
#include "documents/list_approval.h"

#include "documents/signature.h"

namespace qarvo {

void approveFromList(const ApprovalKind& kind, DocumentHeader& header)
{
    // A row that is not stored or has already signed never reaches approve.
    if (ApproverRow own = ownApproverRow(kind, header); own.isStored() && !own.hasSigned())
        approve({kind, header, own}, kind.fromList);
}

bool offersApproval(const ApprovalKind& kind, const DocumentHeader& header)
{
    const ApproverRow own = ownApproverRow(kind, header);
    return !own.hasSigned() && mayActFor(own, kind, header);
}

} // namespace qarvo
