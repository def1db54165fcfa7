#pragma once

#include "documents/approval_kind.h"

namespace qarvo {

/// The Approve button of a document list: signs the document for the user, or tells him why not. Reload afterwards.
void approveFromList(const ApprovalKind& kind, DocumentHeader& header);

/// Whether that button is enabled for the selected header.
[[nodiscard]] bool offersApproval(const ApprovalKind& kind, const DocumentHeader& header);

} // namespace qarvo
