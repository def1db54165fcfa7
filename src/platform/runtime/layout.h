#pragma once

#include "platform/runtime/controls.h"

#include <initializer_list>

/// A window's definition is an expression with the window's shape:
///
///     layout(Column{sheet({general(Form{date, Row{from, lookUpFrom, fromName}}), notes(note)}),
///                   lines,
///                   Row{stretch, ok, cancel}});
///
/// Tab follows the order in which the controls are written.
namespace qarvo {

struct Item {
    Item(Control& placed) : kind(Layout::Kind::control), control(&placed) {} // NOLINT(google-explicit-constructor)
    Item(Layout::Kind kind, std::vector<Item> children, Control* container = nullptr)
        : kind(kind), control(container), children(std::move(children))
    {
    }

    Layout::Kind kind;
    Control* control;
    std::vector<Item> children;
};

struct Row : Item {
    Row(std::initializer_list<Item> items) : Item(Layout::Kind::row, items) {}
};

struct Column : Item {
    Column(std::initializer_list<Item> items) : Item(Layout::Kind::column, items) {}
};

/// A line for each item, with the prompts that begin the lines in a column of their own. The lines of a form
/// inside it, grouped or not, line up with its own.
struct Form : Item {
    Form(std::initializer_list<Item> items) : Item(Layout::Kind::form, items) {}
};

/// Takes up the room that is left over.
inline const Item stretch{Layout::Kind::stretch, {}};

/// Hiding, disabling or locking a container does the same to all that is in it.
class Container : public Control {
public:
    [[nodiscard]] Item operator()(Item content) { return {Layout::Kind::control, {std::move(content)}, this}; }

protected:
    using Control::Control;
};

/// Is not drawn.
class Group : public Container {
public:
    Group() : Container(ControlKind::group, {}) {}
};

class Frame : public Container {
public:
    explicit Frame(std::string caption = {}) : Container(ControlKind::frame, std::move(caption)) {}
};

class Tab : public Container {
public:
    explicit Tab(std::string caption) : Container(ControlKind::tab, std::move(caption)) {}
};

class Sheet : public Control {
public:
    Sheet() : Control(ControlKind::sheet, {}) {}

    [[nodiscard]] Item operator()(std::vector<Item> tabs);

    /// The tab last brought to the front or, while that one is hidden, the first that is shown.
    [[nodiscard]] Control* front() const;
    void bringToFront(Control& tab) { front_ = &tab; }
    /// The shown tab after the front one, or before it for a step of -1; it goes round.
    [[nodiscard]] Control* neighbour(int step) const;

private:
    void describe(ControlView& view) const override;

    std::vector<Control*> tabs_;
    Control* front_ = nullptr;
};

} // namespace qarvo
