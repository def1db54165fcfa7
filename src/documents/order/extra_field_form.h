#pragma once

#include <string>

namespace qarvo {

/// Edits the extra fields of the order line in the thread's buffer, and writes them alone: they may change after the
/// order has been approved. After a cancel the buffer may still hold what was typed.
void fPS_EditExtraFields1(const std::string& kindName); // NOLINT(readability-identifier-naming): its exported name

} // namespace qarvo
