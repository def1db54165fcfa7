/*
 * Runs each procedure on a thread with its own terminal and session. The mutex guards the list of
 * threads: start() clears out ended ones, and the destructor joins the rest.
 */
#include "platform/classes/workplace.h"

#include "platform/classes/session.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace qarvo {

struct Workplace::Threads {
    struct Procedure {
        std::atomic<bool> ended = false;
        // Declared after the flag, so it is destroyed and joined first, while the flag that its
        // thread sets still exists.
        std::jthread thread;
    };

    std::mutex mutex;
    std::list<Procedure> procedures;
};

Workplace::Workplace(Screen& screen, ConnectionSettings connection)
    : screen_(screen), connection_(std::move(connection)), threads_(std::make_unique<Threads>())
{
}

Workplace::~Workplace()
{
    // A procedure may start another while we wait for it, so the lock is not held meanwhile.
    for (;;) {
        // Declared before the lock, so its threads are joined only after the mutex is released.
        // The next round picks up procedures started meanwhile.
        std::list<Threads::Procedure> awaited;
        const std::scoped_lock lock(threads_->mutex);
        if (threads_->procedures.empty())
            return;
        awaited.swap(threads_->procedures);
    }
}

void Workplace::start(std::function<void()> procedure, Globals globals)
{
    std::unique_ptr<Terminal> terminal = screen_.openTerminal();
    const std::scoped_lock lock(threads_->mutex);
    threads_->procedures.remove_if([](const Threads::Procedure& earlier) { return earlier.ended.load(); });
    Threads::Procedure& started = threads_->procedures.emplace_back();
    started.thread = std::jthread([this, &ended = started.ended, procedure = std::move(procedure),
                                   globals = std::move(globals), terminal = std::move(terminal)]() mutable {
        {
            // The inner block ends the session before the flag is set and before the terminal it
            // uses is released.
            const Session session(*this, *terminal, std::move(globals));
            procedure();
        }
        ended = true;
        terminal.reset();
    });
}

} // namespace qarvo
