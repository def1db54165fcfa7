#pragma once

#include "desktop/control_widget.h"

namespace qarvo {

/// Lays out the widgets that are shown, inside `content`, in the shape of the window's Layout. Lists and notes take
/// the spare room. It is done anew whenever a control is shown or hidden.
void arrange(const WindowView& window, const std::vector<ControlWidget>& widgets, QWidget& content);

} // namespace qarvo
