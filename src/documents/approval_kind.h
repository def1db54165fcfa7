#pragma once

#include "documents/extra_field_set_up.h"

namespace qarvo {

/// How one kind of document is approved.
struct ApprovalKind {
    /// Of the header.
    ExtraFieldKind extraFields;
};

} // namespace qarvo
