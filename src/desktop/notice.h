#pragma once

#include "desktop/keyboard.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace qarvo {

/// A message box, a preview or the print dialog: what a procedure shows until it is answered.
struct Notice {
    using Answer = std::function<void(bool yes)>;

    QPointer<QWidget> window; ///< not yet shown; null if the answer has been given at once
    /// Takes a key that was typed ahead, or into one of the windows behind.
    std::function<void(const Keystroke&)> hear;
    bool readsKeysItself = false; ///< a dialog of Qt's own, once it has the keyboard
};

/// A dialog that is answered but does not hide itself: its stage takes it away when the keyboard has moved on.
template <class Dialog>
class Staying : public Dialog {
public:
    using Dialog::Dialog;

    void done(int result) override { Q_EMIT this->finished(result); }
};

/// It blocks no other window: the procedure's own are blocked by its stage.
[[nodiscard]] Notice noticeOf(const Message& message, const Notice::Answer& answer, QWidget* parent);

/// A preview, or the question where to print. If QARVO_PRINT_FOLDER is set, a print goes there as a PDF file unasked.
[[nodiscard]] Notice noticeOf(const Printout& printout, const Notice::Answer& answer, QWidget* parent);

} // namespace qarvo
