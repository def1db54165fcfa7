// How a window manager turns the user's keys and clicks into events.
#include "platform/classes/list_browse.h"
#include "platform/classes/window_manager.h"
#include "platform/data/database.h"

#include <algorithm>

namespace qarvo {

// One input is handled in two stages. Text typed into the focused entry is stored first and its
// handlers run at once; only then is the key or click itself carried out. Events that the second
// stage posts wait until runEventLoop() takes them, before the next input.
void WindowManager::takeInput(const Input& input)
{
    // Quitting ends the window at once: typed text is dropped, and neither the cancel button's
    // handlers nor takeCancel() run.
    if (input.action == Input::Action::quit)
        return close(Response::cancelled);

    window_.setHint({});
    for (WindowComponent* component : components_)
        component->beforeInput(input);
    // A cancelling input skips takeTyping(), so text that does not parse cannot keep the user in
    // the window.
    if (!input.typed || isCancelling(input))
        return takeAction(input);

    // Remembered before the handlers run, to tell afterwards whether they moved the focus.
    Control* const typedInto = window_.focus();
    if (takeTyping(*input.typed) == Outcome::stop)
        return;
    // An entry that disabled itself has passed the focus on already; Tab must not pass it on again.
    const bool goesOn = input.action == Input::Action::key && (input.key == Key::tab || input.key == Key::enter);
    // Tab and Enter start from wherever the focus is now, so they count only if it has not moved.
    // A click names its own target and goes ahead in either case.
    if (!goesOn || window_.focus() == typedInto)
        takeAction(input);
}

bool WindowManager::isCancelling(const Input& input) const
{
    switch (input.action) {
    case Input::Action::close: return true;
    case Input::Action::key: return input.key == Key::escape;
    case Input::Action::press: return window_.control(input.control) == cancelButton_;
    case Input::Action::accelerator:
        // The whole list is compared: if another control shares the letter, the accelerator only
        // moves the focus, so it does not cancel and the typed text is still taken.
        return window_.withAccelerator(input.index) == std::vector<Control*>{cancelButton_};
    default: return false;
    }
}

// Stores the typed text and drains the event queue right here rather than in the loop, because the
// key or click that left the entry depends on what the handlers decide. Stop holds that key or
// click back.
Outcome WindowManager::takeTyping(const std::string& typed)
{
    auto* entry = dynamic_cast<PictureControl*>(window_.focus());
    if (!entry || !entry->isEditable())
        return Outcome::proceed;
    const std::optional<Value> value = entry->picture().parse(typed);
    // The variable keeps its old value and the focus stays, so the user can correct the text.
    if (!value) {
        window_.setHint(entry->picture().advice());
        return Outcome::stop;
    }
    entry->variable().set(*value);
    // Cleared just before the handlers run, so that true afterwards means one of them called
    // focus(). moveFocus() alone does not set it.
    focusWasSet_ = false;
    press(*entry);
    // The call must stay leftmost, since the two flags after it are changed by the handlers it
    // runs.
    return takePostedEvents() == Outcome::stop || focusWasSet_ || closed_ ? Outcome::stop : Outcome::proceed;
}

void WindowManager::takeAction(const Input& input)
{
    using Action = Input::Action;
    switch (input.action) {
    case Action::key: return takeKeyPress(input);
    case Action::accelerator: return takeAccelerator(input.index);
    case Action::activate: return post({EventType::focusGained});
    case Action::close: return cancel();
    default: break;
    }

    Control* control = window_.control(input.control);
    if (!control || !Window::isInSight(*control))
        return;
    // Tabs are let through ahead of the focus test below, as they are in takeKeyPress().
    if (control->kind() == ControlKind::tab)
        return use(*control);
    if (!Window::canTakeFocus(*control))
        return;
    if (input.action == Action::press)
        return use(*control);
    // A request for more rows leaves the focus where it is; the other actions that get this far
    // take it along.
    if (input.action != Action::moreRows)
        moveFocus(control);
    if (input.action == Action::choose)
        choose(*control, input.index);
    else if (ListBrowse* list = listOf(control))
        list->takeInput(input);
}

/// What a click or an accelerator does to a control.
void WindowManager::use(Control& control)
{
    switch (control.kind()) {
    case ControlKind::tab:
        // Without a control to go to, the focus is left alone here. If it is now out of sight,
        // keepFocusInReach() moves it before the next input.
        if (Control* first = window_.openTab(control))
            moveFocus(first);
        break;
    case ControlKind::lookup:
        // The focus goes to the entry, not to the button. The button is pressed even if its entry
        // cannot take the focus.
        if (ValueControl& entry = static_cast<LookupButton&>(control).entry(); Window::canTakeFocus(entry))
            moveFocus(&entry);
        press(control);
        break;
    case ControlKind::button: press(control); break;
    case ControlKind::tick:
        moveFocus(&control);
        // A tick that is not editable still gets the focus, but keeps its value and posts nothing.
        if (auto& tick = static_cast<Tick&>(control); tick.isEditable()) {
            tick.set(!tick.value());
            press(tick);
        }
        break;
    default: moveFocus(&control);
    }
}

void WindowManager::choose(Control& control, int index)
{
    auto* drop = dynamic_cast<Drop*>(&control);
    // The index comes with the input, so it is checked against the choices as they are now: with
    // three choices, 0 to 2 are taken, while -1 and 3 are ignored.
    if (!drop || !drop->isEditable() || index < 0 || index >= std::ssize(drop->choices()))
        return;
    drop->set(drop->choices()[static_cast<std::size_t>(index)].code);
    press(*drop);
}

void WindowManager::takeAccelerator(int character)
{
    const std::vector<Control*> controls = window_.withAccelerator(character);
    if (controls.empty())
        return;
    // Where several share the letter, it goes round them and presses none.
    const auto focused = std::find(controls.begin(), controls.end(), window_.focus());
    // With A, B and C sharing a letter, the focus goes from A to B, and from C or from elsewhere
    // to A. The test for the end comes first, because nothing may be added to an end iterator.
    Control* next = focused == controls.end() || focused + 1 == controls.end() ? controls.front() : focused[1];
    // A control that has the letter to itself is used as if clicked. A tab is opened even when it
    // shares the letter.
    if (controls.size() == 1 || next->kind() == ControlKind::tab)
        use(*next);
    else
        moveFocus(next);
}

void WindowManager::takeKeyPress(const Input& input)
{
    Control* focused = window_.focus();
    const auto hasFocus = [&](ControlKind kind) { return focused && focused->kind() == kind; };
    const bool onButton = hasFocus(ControlKind::button) || hasFocus(ControlKind::lookup);
    // Null is accepted, so a key whose button or tab does not exist does nothing.
    const auto useIfInReach = [this](Control* control) {
        if (control && (Window::canTakeFocus(*control) || control->kind() == ControlKind::tab))
            use(*control);
    };

    switch (input.key) {
    case Key::tab: return moveFocus(window_.nextTabStop(focused, 1));
    case Key::backTab: return moveFocus(window_.nextTabStop(focused, -1));
    case Key::escape: return cancel();
    case Key::ok: return useIfInReach(defaultButton_);
    case Key::nextTab: return useIfInReach(window_.neighbourTab(1));
    case Key::previousTab: return useIfInReach(window_.neighbourTab(-1));
    case Key::lookup: return useIfInReach(focused ? window_.lookupButtonOf(*focused) : nullptr);
    case Key::refresh: return post({EventType::refreshRequest});
    case Key::history:
    case Key::registerAccess: return takeKey(input.key);
    case Key::enter:
        // A scanner ends a code with Enter, which must not save a half-filled form.
        if (!hasFocus(ControlKind::list))
            return onButton ? useIfInReach(focused) : moveFocus(window_.nextTabStop(focused, 1));
        break;
    case Key::space:
        if (!hasFocus(ControlKind::list))
            return useIfInReach(focused);
        break;
    default: break;
    }
    // The list that gets the key need not have the focus: listInCommand() falls back to the first
    // one in reach.
    if (ListBrowse* list = listInCommand())
        list->takeInput(input);
}

// With a cancel button, its accepted handlers decide, the last step usually being takeCancel(). If
// the button is disabled, takePostedEvents() drops the press and the window stays open. Once the
// server is lost, takeCancel() is called directly, past the button.
void WindowManager::cancel()
{
    // A form that insists on OK cannot have it without a server.
    if (cancelButton_ && !Database::current().hasLostServer())
        press(*cancelButton_);
    else
        takeCancel();
}

ListBrowse* WindowManager::listOf(const Control* control) const
{
    const auto found =
        std::find_if(lists_.begin(), lists_.end(), [&](ListBrowse* list) { return &list->list() == control; });
    return found == lists_.end() ? nullptr : *found;
}

// The focused list comes first, then the earliest added one that is in sight and can take the
// focus. Null means that no list is in reach.
ListBrowse* WindowManager::listInCommand() const
{
    const auto isInReach = [](ListBrowse* list) {
        return Window::canTakeFocus(list->list()) && Window::isInSight(list->list());
    };
    if (ListBrowse* focused = listOf(window_.focus()); focused && isInReach(focused))
        return focused;
    const auto first = std::find_if(lists_.begin(), lists_.end(), isInReach);
    return first == lists_.end() ? nullptr : *first;
}

} // namespace qarvo
