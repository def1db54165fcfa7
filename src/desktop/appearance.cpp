/*
 * Helpers for the Qt widgets, from icons and tooltips to the place of a window. Both icon lookups
 * end in one cache by file name, the only state kept between calls.
 */
#include "desktop/appearance.h"

#include <QHash>
#include <QScreen>
#include <QTextDocument>
#include <QWidget>

namespace qarvo {

QIcon drawing(const QString& name)
{
    // An icon keeps the pixels it was last drawn with, so a list of hundreds of ticks reads its file once.
    static QHash<QString, QIcon> icons;
    if (!icons.contains(name))
        icons.insert(name, QIcon(":/images/" + name + ".svg"));
    return icons.value(name);
}

QIcon drawing(Icon icon)
{
    switch (icon) {
    case Icon::none: break;
    case Icon::yes: return drawing("yes");
    case Icon::print: return drawing("print");
    case Icon::cross: return drawing("cross");
    case Icon::clear: return drawing("clear");
    case Icon::refresh: return drawing("refresh");
    case Icon::lookup: return drawing("lookup");
    }
    return {};
}

QString plainTip(const std::string& text)
{
    // Empty text stays empty, for which Qt shows no tooltip. Other text is escaped, with its
    // spaces and line breaks kept.
    return text.empty() ? QString() : Qt::convertFromPlainText(qt(text), Qt::WhiteSpacePre);
}

int widthOfCharacters(const QWidget& widget, int count)
{
    return widget.fontMetrics().horizontalAdvance(QLatin1Char('0')) * count;
}

void colourAsWarning(QWidget& widget, bool warns)
{
    // This palette sets one colour or none, so without a warning the widget goes back to its
    // inherited colours.
    QPalette palette;
    const bool isDark = widget.palette().color(QPalette::Window).lightness() < 128;
    if (warns)
        palette.setColor(QPalette::WindowText, isDark ? QColor(0xff8a80) : QColor(0xb3261e));
    widget.setPalette(palette);
}

void placeWindow(QWidget& window, QSize wanted)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    // setGeometry() places the window without its frame, so height for a title bar is kept free
    // above it.
    const int titleBar = 2 * window.fontMetrics().height();
    const QRect room = (parent ? parent : &window)->screen()->availableGeometry().adjusted(2, titleBar, -2, -2);

    QRect place(QPoint(), wanted.boundedTo(room.size()));
    place.moveCenter(parent ? parent->geometry().center() : room.center());
    // QRect::right() is the last pixel inside, hence the + 1: with room from 2 to 101, a window 30
    // wide starts at 72 at most. The size was bounded before, so the upper limit cannot fall below
    // the lower one.
    place.moveLeft(std::clamp(place.left(), room.left(), room.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), room.top(), room.bottom() + 1 - place.height()));
    window.setGeometry(place);
}

} // namespace qarvo
