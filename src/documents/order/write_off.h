#pragma once

#include "platform/records/orders.h"

namespace qarvo {

/// Whether anything of the line is still to be moved.
[[nodiscard]] bool canBeWrittenOff(const PSTransHdr& order, const PSTransDtl& line);

/// Asks, and then gives up for good what is left of the line. Answers whether it did.
[[nodiscard]] bool writeOff(PSTransDtl& line);

} // namespace qarvo
