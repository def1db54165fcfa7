#pragma once

#include "documents/approval_checks.h"

namespace qarvo {

/// The approval that every kind of order starts from.
[[nodiscard]] ApprovalKind orderApproval(ExtraFieldKind extraFields);

/// That of the tool orders, whose third extra field holds the tool kit.
[[nodiscard]] ApprovalKind toolOrderApproval(std::string kindName);

} // namespace qarvo
