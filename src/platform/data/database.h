#pragma once

#include "platform/data/connection.h"

#include <functional>

namespace qarvo {

/// A thread's way to the server: its connection, its transaction, and whom to tell of a failure.
/// While it exists, it is the one that the thread's records and statements use.
class Database {
public:
    using FailureHandler = std::function<void(const SqlError&)>;

    /// What has been sent so far, and the time spent waiting for it.
    struct Usage {
        long long statements = 0;
        long long nanoseconds = 0;
    };

    Database(ConnectionSettings settings, FailureHandler onFailure);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    [[nodiscard]] static Database& current();

    /// Nothing if it failed, which has then been reported. A failure ends a transaction's work: what follows in
    /// it fails too, unsent and unreported.
    [[nodiscard]] std::optional<Rows> execute(const std::string& statement, const Parameters& parameters = {},
                                              std::string_view table = {});
    /// Reports a failure that the client found itself, with the same effect.
    void fail(const SqlError& error);

    /// Commits if `work` answers true and nothing in it failed. Inside another transaction it becomes part of that one.
    [[nodiscard]] bool transaction(const std::function<bool()>& work);
    [[nodiscard]] bool inTransaction() const { return inTransaction_; }
    /// Runs `action` once the open transaction has ended either way; at once if there is none.
    void afterTransaction(std::function<void()> action);
    /// Runs `undo` if the open transaction is rolled back.
    void onRollback(std::function<void()> undo);

    [[nodiscard]] bool hasLostServer() const { return usage_.statements > 0 && !connection_.isOpen(); }
    [[nodiscard]] long long failureCount() const { return failureCount_; }
    [[nodiscard]] const Usage& usage() const { return usage_; }

    /// Sees every statement before it is sent, and may answer another to send in its place: for tracing, and for
    /// finding out what happens when one fails.
    std::function<std::string(const std::string& statement)> intercept;
    /// Goes with every failure as its plainLead.
    std::optional<std::string> plainLead;
    /// Goes with every failure as its isFileErrorHere.
    bool isFileErrorHere = false;

private:
    void rollBack();

    Connection connection_;
    FailureHandler onFailure_;
    Database* previous_;
    bool inTransaction_ = false;
    bool doomed_ = false;
    std::vector<std::function<void()>> afterTransaction_;
    std::vector<std::function<void()>> onRollback_;
    long long failureCount_ = 0;
    Usage usage_;
};

} // namespace qarvo
