#pragma once

#include "platform/classes/request.h"
#include "platform/runtime/input.h"
#include "platform/runtime/window.h"

#include <list>
#include <type_traits>

namespace qarvo {

class ListBrowse;

enum class EventType {
    accepted,     ///< an entry was typed in and left, a choice made, a button pressed
    selected,     ///< a control got the focus
    newSelection, ///< a list's selected row changed, or the list was loaded
    windowOpened,
    focusGained, ///< the user is back from another window, one that this window called included
    refreshRequest,
};

struct Event {
    EventType type;
    Control* control = nullptr;

    [[nodiscard]] bool operator==(const Event&) const = default;
};

/// Takes part in a window's life once it has been added to the window's manager.
class WindowComponent {
public:
    WindowComponent() = default;
    WindowComponent(const WindowComponent&) = delete;
    WindowComponent& operator=(const WindowComponent&) = delete;

    /// Before anything else: may the user open the window at all?
    [[nodiscard]] virtual bool admit() { return true; }
    /// After the manager's init(), before the first event.
    virtual void open() {}
    /// The user has done something, which is yet to be handled.
    virtual void beforeInput(const Input& /*input*/) {}
    /// All waiting events have been handled.
    virtual void afterEvents() {}
    virtual void reset() {}

protected:
    ~WindowComponent() = default;
};

/// Runs one window: init(), the event loop, kill(). A procedure derives from it, says in its constructor or init()
/// what happens when a control is accepted, and calls run().
///
/// The window may be a member of the derived class: it is not touched before run().
class WindowManager {
public:
    /// Takes the request from the thread, and clears it there.
    WindowManager(std::string procedure, Window& window);
    virtual ~WindowManager() = default;
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    /// Answers the response, and leaves it with the thread too.
    Response run();

    [[nodiscard]] const std::string& procedure() const { return procedure_; }
    [[nodiscard]] Request request() const { return request_; }
    [[nodiscard]] bool isInserting() const { return request_ == Request::insert; }
    /// Nothing can be typed, no picker opens, and the lists open their rows only to look. So it is on a view request.
    [[nodiscard]] bool isViewOnly() const { return viewOnly_; }
    void setViewOnly() { viewOnly_ = true; }

    void addItem(WindowComponent& component) { components_.push_back(&component); }
    /// The first list that is in sight takes the toolbar's commands while no list has the focus.
    void addList(ListBrowse& list) { lists_.push_back(&list); }

    // A handler is a function without arguments, or a member function of the derived class, that answers an Outcome
    // or nothing. The handlers of one event run in the order they were given, until one stops.
    template <class Handler>
    void onAccepted(Control& control, Handler handler)
    {
        handlers_.push_back({{EventType::accepted, &control}, wrap(std::move(handler))});
    }
    template <class Handler>
    void onSelected(Control& control, Handler handler)
    {
        handlers_.push_back({{EventType::selected, &control}, wrap(std::move(handler))});
    }
    template <class Handler>
    void onNewSelection(List& list, Handler handler)
    {
        handlers_.push_back({{EventType::newSelection, &list}, wrap(std::move(handler))});
    }
    template <class Handler>
    void onWindowEvent(EventType type, Handler handler)
    {
        handlers_.push_back({{type}, wrap(std::move(handler))});
    }
    /// For the pass over all fields on OK, in which the accepted handlers do not run. It leaves out what is hidden
    /// or disabled.
    template <class Handler>
    void onCheck(Control& control, Handler handler)
    {
        checks_.push_back({{EventType::accepted, &control}, wrap(std::move(handler))});
    }

    /// The event is handled after the current handler has returned, and by this window alone.
    void post(Event event);
    /// Posts an accepted event. A hidden control gets it; a disabled one does not.
    void press(Control& control) { post({EventType::accepted, &control}); }
    /// Moves the focus, if the control can take it. After typing, it also holds back the Tab or click that left the
    /// entry.
    void focus(Control& control);
    /// Stops at a field that must be filled in, and says so at the window's foot.
    [[nodiscard]] Outcome insistOn(Control& field);
    /// Ends the window when the current handler returns; events that are still waiting are dropped.
    void close(Response response);
    /// Reloads the lists and drops. Plain controls need no call to be shown anew.
    virtual void reset();

    /// Opens a picker at the row whose `key`, a field of the thread's buffer, is `field`'s value, and copies the chosen
    /// row's key back. Answers whether a row was chosen.
    bool lookUp(Variable& field, Variable& key, const std::function<void()>& picker);
    /// The usual lookup button: it looks its entry up and then presses it, so that the entry's checks run.
    void addLookup(LookupButton& button, Variable& key, std::function<void()> picker);

    /// Ctrl+Enter presses it.
    void setDefaultButton(Button& button) { defaultButton_ = &button; }
    /// It closes the window through takeCancel(), whatever is being typed. So do Escape and the close box, unless it is
    /// disabled.
    void setCancelButton(Button& button);

    [[nodiscard]] WindowView view() const;

protected:
    /// Stop leaves the window unopened. The focus starts on the first field unless it is moved here.
    [[nodiscard]] virtual Outcome init() { return Outcome::proceed; }
    /// Runs after init() whether or not the window opened.
    virtual void kill() {}
    /// Runs the event's handlers.
    virtual Outcome takeEvent(const Event& event);
    /// Runs whenever all waiting events have been handled: the place for rules that hold after every event.
    virtual void afterEvents() {}
    virtual void takeCancel() { close(Response::cancelled); }
    /// A key that neither the manager nor a list has a use for.
    virtual void takeKey(Key /*key*/) {}
    virtual void offerTools(ToolbarView& /*toolbar*/) const {}

    /// The pass over all fields, in the layout's order: required entries, and the checks given with onCheck().
    [[nodiscard]] Outcome checkAllFields();

    [[nodiscard]] Window& managedWindow() const { return window_; }
    [[nodiscard]] Response response() const { return response_; }
    void setResponse(Response response) { response_ = response; }

private:
    struct Subscription {
        Event event;
        std::function<Outcome()> handler;
    };
    /// A list, because a handler may add another while it runs.
    using Subscriptions = std::list<Subscription>;

    template <class Handler>
    static std::function<Outcome()> wrap(Handler handler)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Handler&>>)
            return [handler = std::move(handler)]() mutable { return handler(), Outcome::proceed; };
        else
            return handler;
    }
    template <class Result, class Derived>
    std::function<Outcome()> wrap(Result (Derived::*member)())
    {
        return wrap([this, member] { return (static_cast<Derived*>(this)->*member)(); });
    }
    template <class Result, class Derived>
    std::function<Outcome()> wrap(Result (Derived::*member)() const)
    {
        return wrap([this, member] { return (static_cast<Derived*>(this)->*member)(); });
    }

    static Outcome notify(const Subscriptions& subscriptions, const Event& event);

    void open();
    void runEventLoop();
    Outcome takePostedEvents();
    void keepFocusInReach();
    void moveFocus(Control* control);

    void takeInput(const Input& input);
    [[nodiscard]] bool isCancelling(const Input& input) const;
    [[nodiscard]] Outcome takeTyping(const std::string& typed);
    void takeAction(const Input& input);
    void takeAccelerator(int character);
    void takeKeyPress(const Input& input);
    void use(Control& control);
    void choose(Control& control, int index);
    void cancel();
    [[nodiscard]] ListBrowse* listOf(const Control* control) const;
    [[nodiscard]] ListBrowse* listInCommand() const;

    std::string procedure_;
    Window& window_;
    Request request_;
    Response response_ = Response::cancelled;
    bool viewOnly_;
    bool closed_ = false;
    bool focusWasSet_ = false;
    Button* defaultButton_ = nullptr;
    Button* cancelButton_ = nullptr;
    std::vector<WindowComponent*> components_;
    std::vector<ListBrowse*> lists_;
    Subscriptions handlers_;
    Subscriptions checks_;
    std::vector<Event> posted_;
};

} // namespace qarvo
