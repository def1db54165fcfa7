#pragma once

#include <string>

/// Windows that only show what has moved.
namespace qarvo {

/// The movements against one line of an order, and what is outstanding.
void ptoTransferred(const std::string& orderNo, int lineNo);

/// The issues or returns of the planned material that the module's globals name.
void selectInTransHdr();
/// The returns of the planned tool that they name.
void selectInTransHdrTools();

} // namespace qarvo
