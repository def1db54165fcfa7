/*
 * Runs a window from admission to response and passes its events to the handlers. Events wait in
 * posted_; takePostedEvents() hands them over one by one, and the loop asks for input only when
 * none are left. Handlers may post further events, which join the same queue. close() merely sets
 * closed_, so the running handler finishes before the queue and the loop stop. The focus is
 * brought back within reach before the events are handled and again after them.
 */
#include "platform/classes/window_manager.h"

#include "platform/classes/list_browse.h"
#include "platform/classes/objects_in_use.h"
#include "platform/classes/session.h"
#include "platform/classes/translator_class.h"

#include <algorithm>
#include <utility>

namespace qarvo {

// Taking the request resets the session's to none, so a window called from this one does not
// inherit it. viewOnly_ is set from request_, which must therefore stay declared before it.
WindowManager::WindowManager(std::string procedure, Window& window)
    : procedure_(std::move(procedure)), window_(window),
      request_(std::exchange(Session::current().request, Request::none)), viewOnly_(request_ == Request::view)
{
}

Response WindowManager::run()
{
    Session& session = Session::current();
    ErrorClass& errors = objectsInUse().errors();
    errors.setProcedureName(procedure_);
    // The first component to refuse ends the asking. Then neither init() nor kill() runs, and the
    // response stays cancelled unless it was set earlier.
    if (std::all_of(components_.begin(), components_.end(), std::mem_fn(&WindowComponent::admit))) {
        if (init() == Outcome::proceed && !closed_) {
            open();
            session.windowOpened(*this);
            runEventLoop();
            session.windowClosed();
        }
        kill();
    }
    errors.setProcedureName();
    return session.response = response_;
}

void WindowManager::open()
{
    // This comes after init(), so a setViewOnly() made there still counts; a later one misses this
    // pass.
    for (Control* control : window_.controls())
        if (viewOnly_ && dynamic_cast<ValueControl*>(control))
            control->setReadOnly(true, Reason::view);
    for (WindowComponent* component : components_)
        component->open();
    // Only queued here: its handlers run at the start of runEventLoop(), once the session knows of
    // the window.
    post({EventType::windowOpened});
    keepFocusInReach();
}

void WindowManager::runEventLoop()
{
    // Events are drained before the first input too, so a handler of windowOpened can close the
    // window without any input being awaited.
    for (takePostedEvents(); !closed_; takePostedEvents())
        takeInput(Session::current().awaitInput());
}

void WindowManager::post(Event event)
{
    // Two refresh requests waiting together cause one reload, but a button pressed twice has its
    // handlers run twice.
    const bool isRepeat = std::find(posted_.begin(), posted_.end(), event) != posted_.end();
    if (!isRepeat || event.type == EventType::accepted)
        posted_.push_back(event);
}

// Stop from any event makes the whole answer Stop, yet the events behind it are still handled.
Outcome WindowManager::takePostedEvents()
{
    Outcome outcome = Outcome::proceed;
    keepFocusInReach();
    while (!posted_.empty() && !closed_) {
        // Copied and removed before it is handled, because handlers may post and so reallocate the
        // vector. An equal event posted meanwhile is then no repeat.
        const Event event = posted_.front();
        posted_.erase(posted_.begin());
        // What counts is whether the control is enabled now, not when the event was posted.
        const bool dropped = event.type == EventType::accepted && !event.control->isEnabled();
        if (!dropped && takeEvent(event) == Outcome::stop)
            outcome = Outcome::stop;
        // These rules may post events themselves, which keeps the loop going and runs the rules
        // again. A rule that posts every time would never let it end.
        if (posted_.empty() && !closed_) {
            for (WindowComponent* component : components_)
                component->afterEvents();
            afterEvents();
            keepFocusInReach();
        }
    }
    return outcome;
}

Outcome WindowManager::notify(const Subscriptions& subscriptions, const Event& event)
{
    for (const Subscription& subscription : subscriptions)
        if (subscription.event == event && subscription.handler() == Outcome::stop)
            return Outcome::stop;
    return Outcome::proceed;
}

Outcome WindowManager::takeEvent(const Event& event)
{
    // The reload comes first, so the handlers find the lists already fresh.
    if (event.type == EventType::refreshRequest)
        reset();
    return notify(handlers_, event);
}

Outcome WindowManager::checkAllFields()
{
    for (Control* control : window_.controls()) {
        if (!control->isShown() || !control->isEnabled())
            continue;
        const auto* field = dynamic_cast<ValueControl*>(control);
        // An empty field that the user cannot edit is not insisted on, as there would be no way to
        // fill it.
        if (field && field->isRequired() && field->isEditable() && field->isEmpty())
            return insistOn(*control);
        if (notify(checks_, {EventType::accepted, control}) == Outcome::stop)
            return Outcome::stop;
    }
    return Outcome::proceed;
}

void WindowManager::focus(Control& control)
{
    if (!Window::canTakeFocus(control))
        return;
    // Set even if the control already has the focus, so a handler can keep the user in the entry
    // just typed in.
    focusWasSet_ = true;
    moveFocus(&control);
}

Outcome WindowManager::insistOn(Control& field)
{
    window_.setHint(field.name() + " is required.");
    focus(field);
    return Outcome::stop;
}

void WindowManager::moveFocus(Control* control)
{
    const Event selected{EventType::selected, control};
    const auto isHeard = [&](const Subscription& subscription) { return subscription.event == selected; };
    // Without a listener nothing is posted, which spares a round of afterEvents().
    if (control != window_.focus() && std::any_of(handlers_.begin(), handlers_.end(), isHeard))
        post(selected);
    window_.setFocus(control);
}

void WindowManager::keepFocusInReach()
{
    const Control* focused = window_.focus();
    if (!focused || !Window::canTakeFocus(*focused) || !Window::isInSight(*focused))
        moveFocus(window_.nextTabStop(focused, 1));
}

void WindowManager::close(Response response)
{
    response_ = response;
    closed_ = true;
}

void WindowManager::reset()
{
    for (WindowComponent* component : components_)
        component->reset();
}

bool WindowManager::lookUp(Variable& field, Variable& key, const std::function<void()>& picker)
{
    if (viewOnly_)
        return false;
    // The key is set first, for the picker to start from. The field itself changes only when the
    // picker completes.
    key.set(field);
    if (call(Request::select, picker) != Response::completed)
        return false;
    field.set(key);
    return true;
}

void WindowManager::addLookup(LookupButton& button, Variable& key, std::function<void()> picker)
{
    onAccepted(button, [this, &button, &key, picker = std::move(picker)] {
        lookUp(button.entry().variable(), key, picker);
        // The entry is pressed even if nothing was chosen, so its handlers check the value it
        // already had.
        if (!viewOnly_)
            press(button.entry());
    });
}

void WindowManager::setCancelButton(Button& button)
{
    cancelButton_ = &button;
    onAccepted(button, [this] { takeCancel(); });
}

WindowView WindowManager::view() const
{
    WindowView view = window_.view();
    view.procedure = procedure_;
    // The id serves as an index into the view's controls, so a button without one must be skipped.
    if (defaultButton_ && defaultButton_->id() != noControl)
        view.controls[static_cast<std::size_t>(defaultButton_->id())].isDefault = true;
    if (const ListBrowse* list = listInCommand())
        view.toolbar = list->tools();
    offerTools(view.toolbar);
    // The translator comes last, so that it also sees the tools added by offerTools().
    if (const TranslatorClass* translator = objectsInUse().translator)
        translator->translate(view);
    return view;
}

} // namespace qarvo
