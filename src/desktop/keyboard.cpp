/*
 * Translates Qt's key events into the keys that a procedure understands. A Keystroke keeps what
 * matters of an event, so that it can wait and later be replayed to a widget. `procedureKey` looks
 * it up in one of two tables, with Control or without, and then holds back the keys that the
 * focused control uses itself.
 */
#include "desktop/keyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace qarvo {
namespace {

Key withControl(const Keystroke& stroke)
{
    switch (stroke.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::ok;
    // Shift+Tab may arrive as Backtab or as Tab with Shift, so both forms are handled.
    case Qt::Key_Tab: return stroke.modifiers & Qt::ShiftModifier ? Key::previousTab : Key::nextTab;
    case Qt::Key_PageDown: return Key::nextTab;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp: return Key::previousTab;
    case Qt::Key_F8: return Key::registerAccess;
    default: return Key::none;
    }
}

Key alone(int key)
{
    switch (key) {
    case Qt::Key_Tab: return Key::tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::enter;
    case Qt::Key_Escape: return Key::escape;
    case Qt::Key_F2: return Key::change;
    case Qt::Key_F4: return Key::lookup;
    case Qt::Key_F5: return Key::refresh;
    case Qt::Key_F8: return Key::history;
    case Qt::Key_Insert: return Key::insert;
    case Qt::Key_Delete: return Key::remove;
    case Qt::Key_Space: return Key::space;
    case Qt::Key_Up: return Key::up;
    case Qt::Key_Down: return Key::down;
    case Qt::Key_PageUp: return Key::pageUp;
    case Qt::Key_PageDown: return Key::pageDown;
    case Qt::Key_Home: return Key::home;
    case Qt::Key_End: return Key::end;
    default: return Key::none;
    }
}

// Down, for example, belongs to a memo or a drop, but in an entry it goes to the procedure. Kinds
// not named here, such as lists, keep nothing for themselves.
bool controlNeeds(ControlKind control, Key key)
{
    const bool edits = key == Key::remove || key == Key::space || key == Key::home || key == Key::end;
    const bool scrolls = key == Key::up || key == Key::down || key == Key::pageUp || key == Key::pageDown;
    switch (control) {
    case ControlKind::entry: return edits;
    case ControlKind::memo: return edits || scrolls || key == Key::enter;
    case ControlKind::drop: return edits || scrolls || key == Key::lookup;
    case ControlKind::tick:
    case ControlKind::button:
    case ControlKind::lookup: return key == Key::space;
    default: return false;
    }
}

} // namespace

Keystroke Keystroke::of(const QKeyEvent& event)
{
    // Drops the keypad flag among others; with it, Enter on the keypad would not count as a plain
    // key.
    const Qt::KeyboardModifiers meant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return {.key = event.key(), .modifiers = event.modifiers() & meant, .text = event.text()};
}

bool Keystroke::types() const
{
    // Return and Backspace carry a control character as their text, and Ctrl or Alt makes a
    // command of a letter; neither counts as typing.
    return !text.isEmpty() && text.front().category() != QChar::Other_Control && !(modifiers & ~Qt::ShiftModifier);
}

int Keystroke::accelerator() const
{
    const bool isLetterOrDigit = (key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9);
    return (modifiers & ~Qt::ShiftModifier) == Qt::AltModifier && isLetterOrDigit ? key : 0;
}

void Keystroke::sendTo(QObject& widget) const
{
    // An event sent this way is not spontaneous, so the desktop's event filter does not take the
    // key a second time.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&widget, &event);
}

Key procedureKey(const Keystroke& stroke, ControlKind focus)
{
    if (stroke.modifiers & Qt::ControlModifier) {
        // In a list, Ctrl+Home and Ctrl+End do the same as Home and End alone.
        if (focus == ControlKind::list && (stroke.key == Qt::Key_Home || stroke.key == Qt::Key_End))
            return alone(stroke.key);
        return withControl(stroke);
    }
    // Has to come before the test for plain keys, which would turn Shift+Tab away.
    if (stroke.key == Qt::Key_Backtab || (stroke.key == Qt::Key_Tab && stroke.modifiers == Qt::ShiftModifier))
        return Key::backTab;

    const Key key = alone(stroke.key);
    // A scanner that types capitals may still hold Shift when it ends its code.
    const bool isPlain = !stroke.modifiers || (stroke.modifiers == Qt::ShiftModifier && key == Key::enter);
    return isPlain && !controlNeeds(focus, key) ? key : Key::none;
}

} // namespace qarvo
