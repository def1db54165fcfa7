#pragma once

#include "platform/runtime/input.h"

#include <functional>

class QLabel;
class QWidget;

namespace qarvo {

/// The widgets that stand for one control; they belong to their parent. They tell what the user does through
/// `ask`, and change only when the procedure presents a new view.
class ControlWidget {
public:
    using Ask = std::function<void(Input)>;

    ControlWidget(ControlId id, const ControlView& view, const Ask& ask, QWidget* parent);

    /// Null for a control that is not drawn.
    [[nodiscard]] QWidget* field() const { return field_; }
    /// Null for a control that bears its caption itself.
    [[nodiscard]] QLabel* prompt() const { return prompt_; }

    /// What is being typed stays, unless the procedure has changed the text or the control has lost the focus.
    void present(const ControlView& view, bool hasFocus);

    /// What was typed since the text was last presented, if anything. The next view replaces it.
    [[nodiscard]] std::optional<std::string> takeTyping();
    void selectText() const;

private:
    void presentPrompt(const ControlView& view);
    void presentField(const ControlView& view);
    [[nodiscard]] bool isEdited() const;

    ControlKind kind_;
    QWidget* field_ = nullptr;
    QLabel* prompt_ = nullptr;
    std::string text_; ///< as last presented
};

} // namespace qarvo
