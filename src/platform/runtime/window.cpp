/*
 * Keeps a window's controls in one flat list in layout order, and answers questions of focus, tabs
 * and accelerators from it. Placing the layout gives each control its position in that list as its
 * id and records the container around it, so layout() has to run before the list is of use.
 * Walking up the containers tells whether a control is in sight or inside a given tab, while
 * walking the list gives the order of Tab. The view is a snapshot under the same ids.
 */
#include "platform/runtime/window.h"

#include "platform/runtime/text.h"

#include <atomic>
#include <cassert>

namespace qarvo {
namespace {

// Atomic, because procedures on different threads may open windows at once. The first id is 1.
std::atomic<long long> windowsMade = 0;

} // namespace

Window::Window(std::string title) : id_(++windowsMade), title_(std::move(title)) {}

void Window::layout(const Item& content)
{
    layout_ = std::make_shared<Layout>(place(content, nullptr));
}

Layout Window::place(const Item& item, Control* container)
{
    Layout placed{.kind = item.kind};
    if (item.control) {
        assert(item.control->id_ == noControl && "a control has one place");
        // The id is taken before the children are placed, so a container comes before its
        // contents; openTab() and neighbourTab() count on that order.
        placed.control = item.control->id_ = static_cast<ControlId>(controls_.size());
        controls_.push_back(item.control);
        item.control->container_ = container;
        container = item.control;
        // A group has an id and is the container of its contents, but its one child takes its
        // place in the layout. This lets a grouped form merge with the form around it below.
        if (item.control->kind() == ControlKind::group)
            return place(item.children.front(), container);
    }
    for (const Item& child : item.children) {
        Layout inner = place(child, container);
        if (item.kind == Layout::Kind::form && inner.kind == Layout::Kind::form)
            placed.children.insert(placed.children.end(), inner.children.begin(), inner.children.end());
        else
            placed.children.push_back(std::move(inner));
    }
    return placed;
}

Control* Window::control(ControlId id) const
{
    return id >= 0 && id < std::ssize(controls_) ? controls_[static_cast<std::size_t>(id)] : nullptr;
}

void Window::bringToFront(Control& control)
{
    // Goes on past the nearest tab, since a control on nested tabs is in sight only when every tab
    // around it is in front.
    for (Control* inner = &control; inner->container_; inner = inner->container_)
        if (inner->kind() == ControlKind::tab)
            static_cast<Sheet*>(inner->container_)->bringToFront(*inner);
}

void Window::setFocus(Control* control)
{
    focus_ = control;
    if (control)
        bringToFront(*control);
}

bool Window::canTakeFocus(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::entry:
    case ControlKind::memo:
    case ControlKind::tick:
    case ControlKind::drop:
    case ControlKind::button:
    case ControlKind::lookup:
    case ControlKind::list: return control.id() != noControl && control.isShown() && control.isEnabled();
    default: return false;
    }
}

bool Window::isInSight(const Control& control)
{
    // Starts at the container, so a tab that is behind another still counts as in sight itself,
    // and withAccelerator() can find it.
    for (const Control* tab = control.container_; tab; tab = tab->container_)
        if (tab->kind() == ControlKind::tab && static_cast<const Sheet*>(tab->container_)->front() != tab)
            return false;
    return control.isShown();
}

bool Window::isInside(const Control& control, const Control& container)
{
    return control.container_ && (control.container_ == &container || isInside(*control.container_, container));
}

bool Window::isTabStop(const Control& control)
{
    // A lookup button is passed over while Tab can reach its entry, and may become a stop itself
    // when it cannot.
    if (const auto* lookup = dynamic_cast<const LookupButton*>(&control); lookup && isTabStop(lookup->entry()))
        return false;
    return canTakeFocus(control) && isInSight(control) && !control.skipped_;
}

Control* Window::nextTabStop(const Control* from, int step) const
{
    const int count = static_cast<int>(controls_.size());
    // With five controls and no start, a step of 1 tries 0 first and a step of -1 tries 4. From a
    // given control, that control is tried last, so a lone stop leads back to itself.
    const int start = from ? from->id() : (step > 0 ? -1 : 0);
    for (int distance = 1; distance <= count; ++distance)
        if (Control* candidate = control((start + count + distance * step) % count); isTabStop(*candidate))
            return candidate;
    return nullptr;
}

Control* Window::openTab(Control& tab)
{
    // Has to come first, because nothing on a tab behind another is a tab stop.
    bringToFront(tab);
    Control* first = nextTabStop(&tab, 1);
    // The search goes round the whole window, so for a tab without stops it can find a control
    // elsewhere, which is not answered.
    return first && isInside(*first, tab) ? first : nullptr;
}

Control* Window::neighbourTab(int step) const
{
    const Sheet* nearest = nullptr;
    // The first sheet in sight serves until one that holds the focus is met. Outer sheets come
    // before inner ones, so the last match is the innermost.
    for (const Control* candidate : controls_)
        if (candidate->kind() == ControlKind::sheet && isInSight(*candidate) &&
            (!nearest || (focus_ && isInside(*focus_, *candidate))))
            nearest = static_cast<const Sheet*>(candidate);
    return nearest ? nearest->neighbour(step) : nullptr;
}

std::vector<Control*> Window::withAccelerator(int character) const
{
    std::vector<Control*> found;
    // A space and codes outside printable ASCII match nothing, which also keeps the cast to char
    // in range.
    if (character <= ' ' || character > '~')
        return found;
    const std::string letter(1, static_cast<char>(character));
    for (Control* candidate : controls_)
        if ((canTakeFocus(*candidate) || candidate->kind() == ControlKind::tab) && isInSight(*candidate) &&
            equalIgnoringCase(acceleratorOf(candidate->caption()), letter))
            found.push_back(candidate);
    return found;
}

LookupButton* Window::lookupButtonOf(const Control& entry) const
{
    for (Control* candidate : controls_)
        if (auto* lookup = dynamic_cast<LookupButton*>(candidate); lookup && &lookup->entry() == &entry)
            return lookup;
    return nullptr;
}

WindowView Window::view() const
{
    WindowView window{.id = id_, .title = title_, .layout = layout_, .hint = hint_};
    window.focus = focus_ ? focus_->id() : noControl;
    window.controls.reserve(controls_.size());
    // Groups and hidden controls are included, as the index in the view must equal the control's
    // id.
    for (const Control* control : controls_) {
        ControlView& view = window.controls.emplace_back(ControlView{.kind = control->kind(),
                                                                     .caption = control->caption(),
                                                                     .name = control->name(),
                                                                     .tip = control->tip_,
                                                                     .shown = control->isShown(),
                                                                     .enabled = control->isEnabled(),
                                                                     .readOnly = control->isReadOnly()});
        control->describe(view);
    }
    return window;
}

} // namespace qarvo
