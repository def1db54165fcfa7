#pragma once

#include "platform/runtime/layout.h"

namespace qarvo {

/// The model of one window: its controls, their layout and the focus. A definition derives from it, has its
/// controls as members and calls layout() in its constructor.
class Window {
public:
    explicit Window(std::string title = {});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] const std::string& title() const { return title_; }
    void setTitle(std::string title) { title_ = std::move(title); }
    /// A line at the window's foot, until the user next does something.
    void setHint(std::string hint) { hint_ = std::move(hint); }

    /// In the order of the layout.
    [[nodiscard]] const std::vector<Control*>& controls() const { return controls_; }
    [[nodiscard]] Control* control(ControlId id) const;

    [[nodiscard]] Control* focus() const { return focus_; }
    /// Also brings the tab that holds the control to the front.
    void setFocus(Control* control);
    [[nodiscard]] static bool canTakeFocus(const Control& control);
    /// Shown, and not on a tab that is behind another.
    [[nodiscard]] static bool isInSight(const Control& control);
    /// Where Tab (`step` 1) or Shift+Tab (-1) leads from a control, or from before the first.
    [[nodiscard]] Control* nextTabStop(const Control* from, int step) const;
    /// Brings a tab to the front and answers its first field, if it has one.
    Control* openTab(Control& tab);
    [[nodiscard]] Control* neighbourTab(int step) const;
    /// The controls in the user's reach that have this accelerator.
    [[nodiscard]] std::vector<Control*> withAccelerator(int character) const;
    [[nodiscard]] LookupButton* lookupButtonOf(const Control& entry) const;

    [[nodiscard]] WindowView view() const;

protected:
    ~Window() = default;

    void layout(const Item& content);

private:
    Layout place(const Item& item, Control* container);
    [[nodiscard]] static bool isTabStop(const Control& control);
    [[nodiscard]] static bool isInside(const Control& control, const Control& container);
    static void bringToFront(Control& control);

    long long id_;
    std::string title_;
    std::string hint_;
    std::vector<Control*> controls_;
    std::shared_ptr<const Layout> layout_;
    Control* focus_ = nullptr;
};

} // namespace qarvo
