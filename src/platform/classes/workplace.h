#pragma once

#include "platform/classes/host_context.h"
#include "platform/data/connection.h"
#include "platform/runtime/input.h"

#include <any>
#include <functional>
#include <typeindex>

namespace qarvo {

/// What a started thread is given a copy of.
struct Globals {
    HostContext host;
    std::unordered_map<std::type_index, std::any> ofModules = {};
};

/// One signed-in user's desktop. It runs window procedures side by side, each on a thread and a connection of its own.
class Workplace {
public:
    Workplace(Screen& screen, ConnectionSettings connection);
    /// Waits for the procedures to end, so the screen must have let them go.
    ~Workplace();
    Workplace(const Workplace&) = delete;
    Workplace& operator=(const Workplace&) = delete;

    /// The procedure's terminal has been opened when this returns.
    void start(std::function<void()> procedure, Globals globals);

    [[nodiscard]] Screen& screen() const { return screen_; }
    [[nodiscard]] const ConnectionSettings& connection() const { return connection_; }

private:
    struct Threads;

    Screen& screen_;
    const ConnectionSettings connection_;
    std::unique_ptr<Threads> threads_;
};

} // namespace qarvo
