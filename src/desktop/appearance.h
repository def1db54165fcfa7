#pragma once

#include "platform/runtime/scene.h"

#include <QIcon>
#include <QString>

class QWidget;

/// How the scene's texts, icons and sizes become Qt's.
namespace qarvo {

[[nodiscard]] inline QString qt(const std::string& text)
{
    return QString::fromStdString(text);
}

/// One of our drawings, by the name of its file.
[[nodiscard]] QIcon drawing(const QString& name);
[[nodiscard]] QIcon drawing(Icon icon);

/// A tooltip that shows the text as it stands, even if it looks like markup.
[[nodiscard]] QString plainTip(const std::string& text);

/// The width of that many characters of codes and numbers, in the widget's font.
[[nodiscard]] int widthOfCharacters(const QWidget& widget, int count);

/// For warnings: a red that can be read on the widget's background.
void colourAsWarning(QWidget& widget, bool warns);

/// Sizes a window that is about to be shown, within its screen, and puts it over the middle of its parent.
void placeWindow(QWidget& window, QSize wanted);

} // namespace qarvo
