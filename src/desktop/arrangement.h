#pragma once

#include "desktop/control_widget.h"

class QLayout;

namespace qarvo {

/// Lays a window's widgets out in the shape of its Layout. Lists, notes and what holds them take the spare room.
[[nodiscard]] QLayout* arrange(const WindowView& window, const std::vector<ControlWidget>& widgets);

} // namespace qarvo
