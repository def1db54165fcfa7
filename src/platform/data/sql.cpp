/*
 * Runs statements on the thread's current Database and joins pieces of SQL that each number their
 * parameters from $1. The query functions are layers: exists wraps its query for isTrue, which
 * asks value, which asks rows, so a failed query climbs up as an empty optional and ends as a
 * failed Verdict. Watch, PlainFailures and FileErrors work on state of that same Database, so they
 * affect every statement run on it during their lifetime.
 */
#include "platform/data/sql.h"

#include "platform/data/database.h"

#include <charconv>
#include <utility>

namespace qarvo {

Sql& Sql::operator+=(const Sql& more)
{
    const char* const end = more.text.data() + more.text.size();
    for (const char* at = more.text.data(); at != end;) {
        text += *at;
        // A $ without digits after it leaves number at 0 and is copied as it stands.
        if (*at++ != '$')
            continue;
        std::size_t number = 0;
        at = std::from_chars(at, end, number).ptr;
        // Shifts by the parameters already here: with three present, an added $2 becomes $5. The
        // list must therefore not grow before the loop ends.
        if (number > 0)
            text += std::to_string(number + parameters.size());
    }
    parameters.insert(parameters.end(), more.parameters.begin(), more.parameters.end());
    return *this;
}

Sql operator&&(const Sql& a, const Sql& b)
{
    if (a.text.empty() || b.text.empty())
        return a.text.empty() ? b : a;
    // The parentheses keep an "or" inside either condition from binding wrongly: "x = $1" and "y =
    // $1 or z = $2" give "(x = $1) and (y = $2 or z = $3)".
    Sql both{"(" + a.text + ") and ", a.parameters};
    return both += {"(" + b.text + ")", b.parameters};
}

namespace sql {

bool run(const std::string& statement, const Parameters& parameters)
{
    return rows(statement, parameters).has_value();
}

std::optional<Rows> rows(const std::string& query, const Parameters& parameters)
{
    return Database::current().execute(query, parameters);
}

std::optional<Value> value(const std::string& query, const Parameters& parameters)
{
    const auto result = rows(query, parameters);
    return result ? std::optional(result->at(0, 0)) : std::nullopt;
}

Verdict isTrue(const std::string& query, const Parameters& parameters)
{
    const auto answer = value(query, parameters);
    return Verdict(answer ? std::optional(!answer->isEmpty()) : std::nullopt);
}

Verdict exists(const std::string& query, const Parameters& parameters)
{
    return isTrue("select exists (" + query + ")", parameters);
}

bool transaction(const std::function<bool()>& work)
{
    return Database::current().transaction(work);
}

Watch::Watch() : failuresBefore_(Database::current().failureCount()) {}

bool Watch::failed() const
{
    return Database::current().failureCount() != failuresBefore_;
}

PlainFailures::PlainFailures(std::string lead)
{
    Database::current().plainLead = std::move(lead);
}

PlainFailures::~PlainFailures()
{
    Database::current().plainLead.reset();
}

FileErrors::FileErrors() : before_(std::exchange(Database::current().isFileErrorHere, true)) {}

FileErrors::~FileErrors()
{
    // Puts back the earlier value instead of false, so an inner FileErrors does not end an outer
    // one.
    Database::current().isFileErrorHere = before_;
}

} // namespace sql
} // namespace qarvo
