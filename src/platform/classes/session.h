#pragma once

#include "platform/classes/error_class.h"
#include "platform/classes/request.h"
#include "platform/classes/workplace.h"
#include "platform/data/database.h"

namespace qarvo {

class WindowManager;

/// What belongs to one procedure's thread: its terminal and open windows, its connection, its records and globals,
/// and the request and response that pass between its procedures.
class Session {
public:
    Session(Workplace& workplace, Terminal& terminal, Globals globals);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    [[nodiscard]] static Session& current();

    Request request = Request::none;
    Response response = Response::none;
    Globals globals;

    [[nodiscard]] Workplace& workplace() const { return workplace_; }
    /// The place of this thread's record of a type; empty until it is first asked for.
    [[nodiscard]] std::shared_ptr<void>& bufferSlot(std::type_index type) { return buffers_[type]; }

    void windowOpened(WindowManager& window);
    void windowClosed();

    // Each of these shows the open windows as they are now, and waits.
    [[nodiscard]] Input awaitInput();
    [[nodiscard]] bool awaitAnswer(Message message);
    /// Whether it was printed.
    [[nodiscard]] bool awaitPrinting(Printout printout);

private:
    Input await(Scene scene);
    void redisplay();
    void report(const SqlError& error);

    Workplace& workplace_;
    Terminal& terminal_;
    Database database_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> buffers_;
    std::vector<WindowManager*> windows_;
    /// A window that lies under another is shown as it was: the one on top may be changing the records it is bound to.
    std::vector<std::shared_ptr<const WindowView>> views_;
    bool quitting_ = false;
    bool toldOfLostConnection_ = false;
};

[[nodiscard]] HostContext& host();

/// This thread's record of a table. It is how a row passes between procedures: a list leaves its selected row here
/// for its form, and a picker the chosen row for its caller. To look something up, use a record of your own.
template <class SomeRecord>
[[nodiscard]] SomeRecord& buffer()
{
    std::shared_ptr<void>& slot = Session::current().bufferSlot(typeid(SomeRecord));
    if (!slot)
        slot = std::make_shared<SomeRecord>();
    return *static_cast<SomeRecord*>(slot.get());
}

/// This thread's copy of a module's globals.
template <class ModuleGlobals>
[[nodiscard]] ModuleGlobals& globalsOf()
{
    std::any& slot = Session::current().globals.ofModules[typeid(ModuleGlobals)];
    return slot.has_value() ? std::any_cast<ModuleGlobals&>(slot) : slot.emplace<ModuleGlobals>();
}

/// Calls a window procedure with a request, and answers its response.
Response call(Request request, const std::function<void()>& procedure);

/// Runs a window procedure on a new thread, which gets a copy of this one's globals.
void start(std::function<void()> procedure);

} // namespace qarvo
