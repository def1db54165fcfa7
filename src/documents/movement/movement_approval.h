#pragma once

#include "documents/approval_checks.h"

namespace qarvo {

/// The approval that every kind of movement starts from.
[[nodiscard]] ApprovalKind movementApproval(ExtraFieldKind extraFields);

} // namespace qarvo
