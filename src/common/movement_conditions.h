#pragma once

#include "common/document_kind.h"
#include "platform/data/sql.h"

namespace qarvo {

/// That a stock document (INT4) is of this family and carries these codes.
[[nodiscard]] Sql documentsOf(int transCode, KindCodes codes);

} // namespace qarvo
