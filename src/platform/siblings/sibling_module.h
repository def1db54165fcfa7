#pragma once

#include <functional>
#include <string_view>

namespace qarvo {

class ErrorClass;
class IniClass;

/// The data module and the six modules beside this one. What we need of them is in this folder and keeps no state
/// of its own, so initialising and releasing one only tells the host, if it listens.
struct SiblingModule {
    enum class Operation { init, kill };
    using Listener = std::function<void(std::string_view module, Operation, ErrorClass*, IniClass*)>;

    std::string_view name;

    void init(ErrorClass* errors, IniClass* settings) const;
    void kill() const;

    /// For the host's thread alone, as the two operations are.
    static void setListener(Listener listener);
};

} // namespace qarvo
