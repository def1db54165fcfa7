#pragma once

#include "platform/runtime/input.h"

#include <QString>

class QKeyEvent;
class QObject;

namespace qarvo {

/// A key that was pressed, in a form that can be kept until its turn comes.
struct Keystroke {
    int key = 0;
    Qt::KeyboardModifiers modifiers;
    QString text;

    [[nodiscard]] static Keystroke of(const QKeyEvent& event);

    /// It puts a character into a field.
    [[nodiscard]] bool types() const;
    /// The letter or digit that was pressed with Alt; otherwise 0.
    [[nodiscard]] int accelerator() const;
    /// Hands the key to a widget, for whatever Qt does with it there.
    void sendTo(QObject& widget) const;
};

/// The key that the procedure hears while the focus is in a control of that kind. It is `none` for the keys that
/// the control needs for itself, such as Home in an entry.
[[nodiscard]] Key procedureKey(const Keystroke& stroke, ControlKind focus);

} // namespace qarvo
