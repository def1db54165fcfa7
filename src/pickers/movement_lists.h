#pragma once

#include "platform/data/sql.h"

/// Windows that only show what has moved.
namespace qarvo {

/// The movements against one line of an order, and what is outstanding.
void ptoTransferred(const std::string& orderNo, int lineNo);

/// The issues or returns of the planned material that the module's globals name.
void selectInTransHdr();
/// The returns of the tool that they name.
void selectInTransHdrTools();

/// What a line (INT2) needs beyond the plan key to be that tool's. Unplanned tools all have the key 0, so among them
/// the unit must match.
[[nodiscard]] Sql isSelectedTool();

} // namespace qarvo
