/*
 * Builds a modeless message box from a Message and hands it back, not yet shown, with the function
 * that feeds it keys. The box offers Yes and No when the message asks something, and otherwise a
 * single Ok. Clicks and fed keys alike end in the box's finished signal, which turns the button
 * into the yes or no passed to the answer callback.
 */
#include "desktop/appearance.h"
#include "desktop/notice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace qarvo {
namespace {

QMessageBox::Icon iconOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::error: return QMessageBox::Critical;
    case MessageIcon::question: return QMessageBox::Question;
    case MessageIcon::exclamation: return QMessageBox::Warning;
    case MessageIcon::information: return QMessageBox::Information;
    case MessageIcon::none: break;
    }
    return QMessageBox::NoIcon;
}

/// Qt's own handling of these keys waits for their release or for an animation, and the next key must not.
void hear(QMessageBox& box, const Keystroke& stroke)
{
    // With a single button, front and back are the same one. If neither has the focus, the back
    // one counts as focused, so Enter has a button to press.
    const QList<QAbstractButton*> buttons = box.buttons();
    QAbstractButton* focused = box.focusWidget() == buttons.front() ? buttons.front() : buttons.back();
    QAbstractButton* pressed = nullptr;
    switch (stroke.key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: pressed = focused; break;
    case Qt::Key_Escape: pressed = box.escapeButton(); break;
    // Asking the box for a button it does not have gives null, so Y and N do nothing in a box that
    // only has Ok.
    case Qt::Key_Y: pressed = box.button(QMessageBox::Yes); break;
    case Qt::Key_N: pressed = box.button(QMessageBox::No); break;
    case Qt::Key_O: pressed = stroke.accelerator() ? box.button(QMessageBox::Ok) : nullptr; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
        (focused == buttons.front() ? buttons.back() : buttons.front())->setFocus(Qt::TabFocusReason);
        break;
    default: break;
    }
    if (pressed)
        pressed->click();
}

} // namespace

Notice noticeOf(const Message& message, const Notice::Answer& answer, QWidget* parent)
{
    // Answering leaves the box visible, because Staying only reports the result; whoever shows it
    // must also take it away.
    auto* box = new Staying<QMessageBox>(parent);
    box->setWindowModality(Qt::NonModal);
    box->setWindowTitle(message.caption.empty() ? QApplication::applicationName() : qt(message.caption));
    box->setIcon(iconOf(message.icon));
    box->setTextFormat(Qt::PlainText);
    // A bar in the text starts a new line: "Saved|Go on?" fills two lines.
    box->setText(qt(message.text).replace('|', '\n'));

    const QMessageBox::StandardButton safe = message.asks ? QMessageBox::No : QMessageBox::Ok;
    if (message.asks)
        box->addButton(QMessageBox::Yes);
    box->addButton(safe);
    box->setDefaultButton(safe);
    box->setEscapeButton(safe);
    // Without a question the answer is yes however the box ends. With one, only the Yes button
    // gives yes, so Escape means no.
    QObject::connect(box, &QDialog::finished,
                     [answer, asks = message.asks](int button) { answer(!asks || button == QMessageBox::Yes); });
    return {box, [box](const Keystroke& stroke) { hear(*box, stroke); }};
}

} // namespace qarvo
