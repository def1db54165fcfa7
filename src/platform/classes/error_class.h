#pragma once

#include <string>
#include <vector>

namespace qarvo {

struct SqlError;

/// A thread's part of the error objects: the procedures it is in, the innermost last.
struct ErrorStatusClass {
    std::vector<std::string> procedures;
};

/// The calling thread's error status. Every thread that runs in the module has its own, the one that loaded it and
/// one that never enters a window procedure too, from its first step in the module until it ends.
[[nodiscard]] ErrorStatusClass& threadErrorStatus();

enum class ErrorNumber { insertNotAllowed = 23 };

/// Tells the user of failures. A host that wants to hear of them derives its own and hands it to the module.
class ErrorClass {
public:
    virtual ~ErrorClass() = default;

    /// With a name, the calling thread enters that procedure; without, it leaves the one it is in.
    void setProcedureName(std::string name = {});
    [[nodiscard]] std::string getProcedureName() const;

    virtual void throwError(ErrorNumber number);
    virtual void report(const SqlError& error);
};

} // namespace qarvo
