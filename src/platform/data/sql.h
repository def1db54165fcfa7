#pragma once

#include "platform/data/connection.h"

#include <functional>

namespace qarvo {

/// The answer to a question that the server may have failed to answer. It does not turn into a bool, because a
/// check that could not be made has not passed: ask for the answer that lets the action go on.
class [[nodiscard]] Verdict {
public:
    explicit Verdict(std::optional<bool> answer) : answer_(answer) {}

    [[nodiscard]] bool isYes() const { return answer_ == true; }
    [[nodiscard]] bool isNo() const { return answer_ == false; }
    [[nodiscard]] bool failed() const { return !answer_; }

private:
    std::optional<bool> answer_;
};

/// A statement, or a condition to become part of one, with the values of its $1, $2 and so on.
struct Sql {
    std::string text;
    Parameters parameters = {};

    /// Adds more text, which numbers its own parameters from $1.
    Sql& operator+=(const Sql& more);
    [[nodiscard]] bool operator==(const Sql& other) const = default;
};

/// Both conditions; an empty one says nothing.
[[nodiscard]] Sql operator&&(const Sql& a, const Sql& b);

/// The SQL channel: statements on this thread's connection. A failure has been shown to the user by the time the
/// caller learns of it: a refusal that one of our own rules words as a warning as "Warning", unless the place shows
/// every failure as "File Error", and anything else as "File Error".
namespace sql {

[[nodiscard]] bool run(const std::string& statement, const Parameters& parameters = {});
[[nodiscard]] std::optional<Rows> rows(const std::string& query, const Parameters& parameters = {});

/// The first value of the first row; empty or 0 if there is no row, and nothing if the query failed.
[[nodiscard]] std::optional<Value> value(const std::string& query, const Parameters& parameters = {});
template <class T>
[[nodiscard]] std::optional<T> ask(const std::string& query, const Parameters& parameters = {})
{
    const std::optional<Value> answer = value(query, parameters);
    return answer ? std::optional<T>(valueAs<T>(*answer)) : std::nullopt;
}

/// Yes if that value is true or not 0.
Verdict isTrue(const std::string& query, const Parameters& parameters = {});
/// Yes if the query has a row.
Verdict exists(const std::string& query, const Parameters& parameters = {});

/// All or nothing: commits if `work` answers true and nothing in it failed. Messages wait until it has ended, so
/// `work` must not ask questions or open windows. After a rollback, records forget what was written of them.
[[nodiscard]] bool transaction(const std::function<bool()>& work);

/// Tells whether any statement has failed since it was made: for a run of checks, of which none may be missing.
class Watch {
public:
    Watch();
    [[nodiscard]] bool failed() const;

private:
    long long failuresBefore_;
};

/// While it exists, a failed statement is shown in a box without caption or icon: `lead`, and then the server's text.
class PlainFailures {
public:
    explicit PlainFailures(std::string lead = {});
    ~PlainFailures();
    PlainFailures(const PlainFailures&) = delete;
    PlainFailures& operator=(const PlainFailures&) = delete;
};

/// While it exists, every failure is shown as "File Error", a refusal of our own rules too: for the actions whose
/// failure is the server's to explain, whichever rule refused.
class FileErrors {
public:
    FileErrors();
    ~FileErrors();
    FileErrors(const FileErrors&) = delete;
    FileErrors& operator=(const FileErrors&) = delete;

private:
    bool before_;
};

} // namespace sql
} // namespace qarvo
