/*
 * Declares the approval kind that the tool list and form share.
 */
#pragma once

#include "documents/approval_kind.h"

namespace qarvo {

[[nodiscard]] const ApprovalKind& toolTransferOrderApproval();

} // namespace qarvo
