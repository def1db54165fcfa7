/*
 * Runs SQL on PostgreSQL through libpq and answers with rows or an error. execute() and
 * executeScript() first call open(), which connects only if there is no connection. Their results
 * go through take(), which closes a lost connection, so the next call connects anew. The names in
 * prepared_ are valid for one connection only and are cleared with it.
 */
#include "platform/data/connection.h"

#include "platform/runtime/text.h"

#include <libpq-fe.h>

#include <array>

namespace qarvo {
namespace {

const SqlError numberTooLarge{.text = "A number is too large to be stored.", .state = std::string(refusalState)};

const SqlError deadlock{.text = "Another user was changing the same records. Nothing was changed; please try again.",
                        .state = std::string(refusalState)};

std::string withoutLineEnd(const char* text)
{
    // Null counts as empty, since libpq answers null for a field it does not have.
    std::string line = text ? text : "";
    // For text of nothing but line ends the search gives npos, and npos + 1 is 0, so all of it is
    // erased.
    line.erase(line.find_last_not_of('\n') + 1);
    return line;
}

std::optional<std::string> asParameter(const Value& value)
{
    const bool isMoment = value.type() == ValueType::date || value.type() == ValueType::time;
    // An empty date or time is sent as null. Empty text is sent as an empty string instead.
    if (isMoment && value.isEmpty())
        return std::nullopt;
    return std::string(withoutTrailingBlanks(value.asText()));
}

/// A login is tried with encryption and then without, and both refusals are reported.
std::string saidOnce(const std::string& refusals)
{
    // "refused\nrefused\n" has 16 characters and its halves of 8 are equal, so one is returned.
    // Two different refusals are kept whole.
    const std::string half = refusals.substr(0, refusals.size() / 2);
    return refusals == half + half ? half : refusals;
}

} // namespace

Rows::Rows(pg_result* result) : result_(result, PQclear) {}

int Rows::count() const
{
    return PQntuples(result_.get());
}

int Rows::columnCount() const
{
    return PQnfields(result_.get());
}

std::string Rows::columnName(int column) const
{
    return withoutLineEnd(PQfname(result_.get(), column));
}

ValueType Rows::columnType(int column) const
{
    // Enumerators without a number count on from the one before: int2 is 21, float8 is 701 and
    // time is 1083.
    enum : Oid { boolean = 16, int8 = 20, int2, int4 = 23, real = 700, float8, date = 1082, time, numeric = 1700 };
    switch (column < columnCount() ? PQftype(result_.get(), column) : InvalidOid) {
    case boolean:
    case int2:
    case int4:
    case int8: return ValueType::integer;
    case real:
    case float8:
    case numeric: return ValueType::decimal;
    case date: return ValueType::date;
    case time: return ValueType::time;
    default: return ValueType::text;
    }
}

bool Rows::holds(int row, int column) const
{
    return row >= 0 && row < count() && column >= 0 && column < columnCount();
}

bool Rows::isNull(int row, int column) const
{
    // A cell outside the result reads as null, and text() gives an empty string for it.
    return !holds(row, column) || PQgetisnull(result_.get(), row, column) != 0;
}

// The view points into the result's own memory, so it must not outlive that result.
std::string_view Rows::text(int row, int column) const
{
    return holds(row, column) ? PQgetvalue(result_.get(), row, column) : "";
}

Connection::Connection(ConnectionSettings settings) : settings_(std::move(settings)) {}

Connection::~Connection()
{
    close();
}

void Connection::close()
{
    PQfinish(connection_);
    connection_ = nullptr;
    prepared_.clear();
}

std::optional<SqlError> Connection::open()
{
    // This does not test whether the server still answers; take() finds that out after a statement
    // fails.
    if (connection_)
        return std::nullopt;
    // Later keys hold over earlier ones, and an empty value says nothing.
    const std::array<const char*, 7> keys{"connect_timeout", "fallback_application_name", "dbname", "user",
                                          "password",        "client_encoding",           nullptr};
    const std::array<const char*, 7> values{
        "10", "qarvo", settings_.server.c_str(), settings_.user.c_str(), settings_.password.c_str(), "UTF8", nullptr};
    // The 1 lets dbname, filled from the server setting, be a whole connection string, whose own
    // keys then take part in the order above.
    connection_ = PQconnectdbParams(keys.data(), values.data(), 1);
    if (PQstatus(connection_) != CONNECTION_OK) {
        // libpq hands out a connection object even on failure. The message lives in it, so it is
        // copied before close() frees it.
        SqlError error{.text = withoutLineEnd(saidOnce(PQerrorMessage(connection_)).c_str()), .state = "08001"};
        close();
        return error;
    }
    // libpq would otherwise write the server's notices to standard error.
    PQsetNoticeProcessor(
        connection_, [](void*, const char*) {}, nullptr);
    // Compiling a statement to machine code takes longer than any of ours runs.
    return take(PQexec(connection_,
                       "set datestyle = 'ISO'; set default_transaction_isolation = 'read committed'; set jit = off"))
        .error;
}

SqlResult Connection::take(pg_result* result)
{
    // Takes ownership at once, so the result is freed on the error paths too.
    Rows rows(result);
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK || status == PGRES_EMPTY_QUERY)
        return {std::move(rows), std::nullopt};

    // An error without a code is libpq's own, which may not have noticed yet that the server has gone.
    if (PQstatus(connection_) != CONNECTION_OK || !PQresultErrorField(result, PG_DIAG_SQLSTATE)) {
        // Clears connection_ and the prepared names; otherwise open() would go on answering that
        // all is well.
        close();
        return {{}, SqlError{.text = "The connection to the database was lost.", .state = "08006"}};
    }
    SqlError error{.text = withoutLineEnd(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)),
                   .state = withoutLineEnd(PQresultErrorField(result, PG_DIAG_SQLSTATE))};
    // 22003 is a number out of range and 40P01 a deadlock. Other errors keep the server's own
    // message and code.
    return {{}, error.state == "22003" ? numberTooLarge : error.state == "40P01" ? deadlock : error};
}

SqlResult Connection::execute(const std::string& statement, const Parameters& parameters)
{
    if (auto error = open())
        return {{}, std::move(error)};

    // The exact text of the statement is the key, so values belong in the parameters; written into
    // the text, they would add a prepared statement for each value.
    auto name = prepared_.find(statement);
    if (name == prepared_.end()) {
        // Entries are only added until close() clears them all, so the size gives a fresh name:
        // s0, s1 and so on.
        const std::string newName = "s" + std::to_string(prepared_.size());
        if (SqlResult result = take(PQprepare(connection_, newName.c_str(), statement.c_str(), 0, nullptr));
            result.error)
            return result;
        name = prepared_.emplace(statement, newName).first;
    }

    std::vector<std::optional<std::string>> texts;
    std::vector<const char*> values;
    // Needed for correctness: values points into these strings, and a growing vector would move
    // them and leave the pointers dangling.
    texts.reserve(parameters.size());
    for (const Value& value : parameters) {
        if (value.type() == ValueType::decimal && value.asDecimal().isOverflowed())
            return {{}, numberTooLarge};
        const auto& text = texts.emplace_back(asParameter(value));
        values.push_back(text ? text->c_str() : nullptr);
    }
    // Without lengths and formats the parameters go as text, and the final 0 asks for text back,
    // which Rows::text() hands out.
    return take(PQexecPrepared(connection_, name->second.c_str(), static_cast<int>(values.size()), values.data(),
                               nullptr, nullptr, 0));
}

SqlResult Connection::executeScript(const std::string& statements)
{
    if (auto error = open())
        return {{}, std::move(error)};
    // PQexec takes several statements separated by semicolons, which a prepared statement cannot
    // hold. Only the last result comes back.
    return take(PQexec(connection_, statements.c_str()));
}

} // namespace qarvo
