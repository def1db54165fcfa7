#pragma once

#include "platform/runtime/value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace qarvo {

/// The values of $1, $2 and so on. An empty date or time is sent as null.
using Parameters = std::vector<Value>;

struct ConnectionSettings {
    std::string server; ///< a libpq connection string or URI
    std::string user;   ///< if not empty, it holds over the one in `server`
    std::string password;
};

/// The SQLSTATE of a refusal that the clerk is warned of: the server gives it to the few of its rules that answer a
/// check which the windows make as a warning, and the client to what it finds itself. A plain exception, such as a
/// site's own trigger raises, is P0001 and is shown as any other failure.
inline constexpr std::string_view refusalState = "QR001";

struct SqlError {
    std::string text;
    std::string state; ///< the SQLSTATE
    std::string table; ///< of the record that was being read or written, if it was one
    /// If the failure is to be shown in a plain box: what stands there before the text.
    std::optional<std::string> plainLead = {};
    /// It happened where every failure is shown as "File Error", a refusal too.
    bool isFileErrorHere = false;

    /// One of our own rules said no, in words meant for the clerk.
    [[nodiscard]] bool isRefusal() const { return state == refusalState; }
    /// How it is shown, unless plainly: a refusal as "Warning", anything else as "File Error".
    [[nodiscard]] bool isWarning() const { return isRefusal() && !isFileErrorHere; }
    [[nodiscard]] bool isConnectionFailure() const { return state.starts_with("08"); }
    [[nodiscard]] bool isMissingTable() const { return state == "42P01"; }
};

class Rows {
public:
    Rows() = default;
    explicit Rows(pg_result* result);

    [[nodiscard]] int count() const;
    [[nodiscard]] int columnCount() const;
    [[nodiscard]] std::string columnName(int column) const;
    [[nodiscard]] ValueType columnType(int column) const;
    [[nodiscard]] bool isNull(int row, int column) const;
    /// As the server wrote it. Null, and what lies outside the result, is empty.
    [[nodiscard]] std::string_view text(int row, int column) const;
    [[nodiscard]] Value at(int row, int column) const { return Value(text(row, column)).as(columnType(column)); }

private:
    [[nodiscard]] bool holds(int row, int column) const;

    std::shared_ptr<pg_result> result_;
};

struct [[nodiscard]] SqlResult {
    Rows rows;
    std::optional<SqlError> error;
};

/// One connection to the server, for one thread. After it was lost, the next statement connects again.
class Connection {
public:
    explicit Connection(ConnectionSettings settings);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Connects, unless it is connected. Statements do so by themselves.
    [[nodiscard]] std::optional<SqlError> open();
    [[nodiscard]] bool isOpen() const { return connection_ != nullptr; }
    /// Runs one statement, which is prepared the first time this connection sees it.
    SqlResult execute(const std::string& statement, const Parameters& parameters = {});
    /// Runs any number of statements without parameters; as one transaction, unless they say otherwise.
    SqlResult executeScript(const std::string& statements);

private:
    SqlResult take(pg_result* result);
    void close();

    ConnectionSettings settings_;
    pg_conn* connection_ = nullptr;
    std::unordered_map<std::string, std::string> prepared_;
};

} // namespace qarvo
