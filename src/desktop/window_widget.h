#pragma once

#include "desktop/control_widget.h"
#include "desktop/keyboard.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace qarvo {

/// Draws one window of a procedure, as a window of its own or as a page of the host.
class WindowWidget : public QWidget {
public:
    WindowWidget(std::shared_ptr<const WindowView> view, ControlWidget::Ask ask, QWidget* parent);

    void present(std::shared_ptr<const WindowView> view);
    /// Puts Qt's focus where the procedure has its own.
    void takeFocus();

    [[nodiscard]] const WindowView& view() const { return *view_; }
    /// Null if the control is not drawn.
    [[nodiscard]] QWidget* widgetOf(ControlId control) const;

    /// What the key asks of the procedure. If nothing, the focused control has been given it.
    [[nodiscard]] std::optional<Input> hear(const Keystroke& stroke);
    /// The entry that should get the focus first, and then this key.
    [[nodiscard]] ControlId locatorFor(const Keystroke& stroke) const;
    [[nodiscard]] bool hasAccelerator(int character) const;
    /// Adds what only the screen knows: the typing that was not yet sent, and the rows in sight.
    [[nodiscard]] Input completed(Input input);
    void pressedOn(const QWidget& widget);
    void askToClose() { ask_({.action = Input::Action::close}); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    [[nodiscard]] ControlKind focusKind() const;
    void presentControls();
    void presentTabs(const Layout& node);
    void addTabs(const Layout& node);
    [[nodiscard]] int rowsInSight() const;
    void growToFit();
    void makeRoomForHint();

    std::shared_ptr<const WindowView> view_;
    ControlWidget::Ask ask_;
    QScrollArea* scroller_;
    QWidget* content_;
    QLabel* hint_;
    std::vector<ControlWidget> controls_;
    ControlId clicked_ = noControl; ///< where a click is taking the focus: it has placed the cursor itself
    bool selectsText_ = true;
    int hintGrowth_ = 0; ///< the height that a long refusal has added to the window
};

} // namespace qarvo
