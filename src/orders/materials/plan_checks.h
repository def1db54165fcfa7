#pragma once

#include "documents/approval_kind.h"

/// Before a material transfer order is approved it is compared with its plan: the production request that it names or,
/// failing that, the production orders of its lines. Only on the approval tab can a deviation be accepted.
namespace qarvo {

Outcome keepsPlanOrHasException(Signing& signing);
Outcome keepsPlanForImmediateApproval(Signing& signing);
Outcome keepsPlanForList(Signing& signing);

void offerQuantityException(ApprovalPanel& panel, DocumentHeader& header);
/// Has the server record each item with which the order leaves its plan, if that has been accepted.
[[nodiscard]] bool logQuantityException(DocumentHeader& header);

} // namespace qarvo
