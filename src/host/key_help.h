#pragma once

class QDialog;
class QWidget;

namespace qarvo {

/// A window that lists the keys. It belongs to its parent, and is not yet shown.
[[nodiscard]] QDialog* newKeyHelp(QWidget* parent);

} // namespace qarvo
