/*
 * Ties a thread to its windows, terminal and database through one thread-local pointer. All
 * waiting for the user goes through await(), which takes pictures of the windows, hands them to
 * the terminal and remembers a quit. Requests and responses pass between procedures through two
 * plain members, which call() sets and clears around each procedure.
 */
#include "platform/classes/session.h"

#include "platform/classes/file_manager.h"
#include "platform/classes/window_manager.h"

#include <cassert>
#include <utility>

namespace qarvo {
namespace {

thread_local Session* currentSession = nullptr;

} // namespace

// Has to be built on the thread that will use it, since it registers itself in that thread's
// pointer.
Session::Session(Workplace& workplace, Terminal& terminal, Globals globals)
    : globals(std::move(globals)), workplace_(workplace), terminal_(terminal),
      database_(workplace.connection(), [this](const SqlError& error) { report(error); })
{
    currentSession = this;
}

Session::~Session()
{
    currentSession = nullptr;
}

Session& Session::current()
{
    assert(currentSession && "window procedures run on threads started by a Workplace");
    return *currentSession;
}

void Session::windowOpened(WindowManager& window)
{
    // The two vectors grow and shrink together, so an index means the same window in both. The
    // empty view is filled at the next redisplay().
    windows_.push_back(&window);
    views_.emplace_back();
}

void Session::windowClosed()
{
    // Removes the last window, whichever calls, so windows must close in the reverse order of
    // opening.
    windows_.pop_back();
    views_.pop_back();
    if (!windows_.empty())
        windows_.back()->post({EventType::focusGained});
}

void Session::redisplay()
{
    // Of three windows, only views_[2] is rebuilt each time. The loop below fills views_[0] or
    // views_[1] only if another window opened before they were first shown.
    if (!windows_.empty())
        views_.back() = std::make_shared<WindowView>(windows_.back()->view());
    for (std::size_t i = 0; i < views_.size(); ++i)
        if (!views_[i])
            views_[i] = std::make_shared<WindowView>(windows_[i]->view());
}

Input Session::await(Scene scene)
{
    assert(!database_.inTransaction() && "a transaction never waits for the user");
    // After a quit the terminal is not asked again: every later wait answers quit at once, so that
    // nested windows can unwind.
    if (!quitting_) {
        redisplay();
        scene.windows = views_;
        Input input = terminal_.await(scene);
        if (input.action != Input::Action::quit)
            return input;
        quitting_ = true;
    }
    return {.action = Input::Action::quit};
}

Input Session::awaitInput()
{
    // Reset here and not in await(), because the error box itself waits there, and each further
    // failure would then be shown again.
    toldOfLostConnection_ = false;
    return await({});
}

bool Session::awaitAnswer(Message message)
{
    return await({.message = std::move(message)}).index == 1;
}

bool Session::awaitPrinting(Printout printout)
{
    return await({.printout = std::move(printout)}).index == 1;
}

void Session::report(const SqlError& error)
{
    // Without a server every statement fails; once for each thing the user does is enough to say so.
    if (error.isConnectionFailure() && std::exchange(toldOfLostConnection_, true))
        return;
    FileManager::errorsOf(error.table).report(error);
    // Nothing can go on without the table, so later waits of this thread answer quit as well.
    if (error.isMissingTable()) {
        quitting_ = true;
        workplace_.screen().stopProgram();
    }
}

HostContext& host()
{
    return Session::current().globals.host;
}

Response call(Request request, const std::function<void()>& procedure)
{
    Session& session = Session::current();
    session.request = request;
    // Cleared first, so that a response left by an earlier procedure is not taken for this one's.
    session.response = Response::none;
    procedure();
    // This also holds for nested calls: once one returns, the outer procedure no longer finds its
    // own request in the session.
    session.request = Request::none;
    return session.response;
}

void start(std::function<void()> procedure)
{
    Session& session = Session::current();
    session.workplace().start(std::move(procedure), session.globals);
}

} // namespace qarvo
