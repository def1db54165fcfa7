/*
 * Sends a thread's statements to the server and folds nested transactions into the outermost one.
 * A failure inside a transaction dooms it, so what follows is refused unsent. Reports and other
 * postponed actions wait until the outermost level has committed or rolled back, and run after the
 * undo actions.
 */
#include "platform/data/database.h"

#include <cassert>
#include <chrono>
#include <utility>

namespace qarvo {
namespace {

thread_local Database* currentDatabase = nullptr;

} // namespace

Database::Database(ConnectionSettings settings, FailureHandler onFailure)
    : connection_(std::move(settings)), onFailure_(std::move(onFailure)),
      previous_(std::exchange(currentDatabase, this))
{
}

Database::~Database()
{
    // A thread's databases nest like a stack, so they must be destroyed newest first.
    currentDatabase = previous_;
}

Database& Database::current()
{
    assert(currentDatabase && "this thread has no database");
    return *currentDatabase;
}

std::optional<Rows> Database::execute(const std::string& statement, const Parameters& parameters,
                                      std::string_view table)
{
    if (doomed_) {
        ++failureCount_;
        return std::nullopt;
    }
    const auto start = std::chrono::steady_clock::now();
    SqlResult result = connection_.execute(intercept ? intercept(statement) : statement, parameters);
    ++usage_.statements;
    usage_.nanoseconds += std::chrono::nanoseconds(std::chrono::steady_clock::now() - start).count();

    if (!result.error)
        return std::move(result.rows);
    if (result.error->state == "08001")
        result.error->text.insert(0, "There is no connection to the database.||");
    result.error->table = table;
    result.error->plainLead = plainLead;
    fail(*result.error);
    return std::nullopt;
}

void Database::fail(const SqlError& error)
{
    ++failureCount_;
    doomed_ = inTransaction_;
    SqlError shown = error;
    shown.isFileErrorHere = error.isFileErrorHere || isFileErrorHere;
    afterTransaction([this, shown = std::move(shown)] { onFailure_(shown); });
}

bool Database::transaction(const std::function<bool()>& work)
{
    if (inTransaction_) {
        if (!work())
            doomed_ = true;
        return !doomed_;
    }

    inTransaction_ = true;
    // If `work` answers true although a statement in it failed, `doomed_` makes the commit fail
    // unsent, and the transaction is rolled back.
    const bool committed = execute("begin") && work() && execute("commit");
    // Cleared before the undo and postponed actions run, so that these can send statements again.
    inTransaction_ = doomed_ = false;
    if (!committed)
        rollBack();
    onRollback_.clear();
    // The list is emptied first, since an action may open a transaction and queue others.
    for (const auto& action : std::exchange(afterTransaction_, {}))
        action();
    return committed;
}

void Database::rollBack()
{
    // This can only fail with the connection, and then the server has rolled back by itself.
    static_cast<void>(connection_.executeScript("rollback"));
    // Newest first: a value changed from 1 to 2 to 3 goes back to 2, then to 1.
    for (auto undo = onRollback_.rbegin(); undo != onRollback_.rend(); ++undo)
        (*undo)();
}

void Database::afterTransaction(std::function<void()> action)
{
    if (inTransaction_)
        afterTransaction_.push_back(std::move(action));
    else
        action();
}

void Database::onRollback(std::function<void()> undo)
{
    if (inTransaction_)
        onRollback_.push_back(std::move(undo));
}

} // namespace qarvo
