#pragma once

#include "platform/records/document.h"

namespace qarvo {

/// A kind of document, as the set-up of the extra fields knows it.
struct ExtraFieldKind {
    std::string name;
    /// The text field, 1 to 4, in which this kind keeps something of its own; 0 if none.
    int reservedText = 0;
};

} // namespace qarvo
