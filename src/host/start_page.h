#pragma once

#include <QList>

class QMenu;
class QWidget;

namespace qarvo {

/// What the host shows while no list is open: the entries of its menus, as large buttons.
[[nodiscard]] QWidget* newStartPage(const QList<QMenu*>& menus);

} // namespace qarvo
