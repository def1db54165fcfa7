#pragma once

#include "documents/approval_kind.h"
#include "platform/records/approval.h"

/// The checks from which each kind of document makes up its approval.
namespace qarvo {

Outcome hasFinalNumber(Signing& signing);
/// A form moves to the empty field; a list says so.
Outcome hasRequiredExtraFields(Signing& signing);
Outcome hasLines(Signing& signing);
Outcome hasQuantities(Signing& signing);

// Where the approval set is sequential, signatures are given in its order and taken back in the reverse.
Outcome isTurnToApprove(Signing& signing);
Outcome isTurnToUnapprove(Signing& signing);
/// Orders and movements refuse in different words.
Outcome hasNoLaterGroupSignature(Signing& signing, const char* refusal);

/// The rule by which the document's approvers are chosen; missing if it has no approval set.
Found fetchApprovalRule(QZApprovalSetDtl& rule, const ApprovalFamily& family, const DocumentHeader& header);

} // namespace qarvo
