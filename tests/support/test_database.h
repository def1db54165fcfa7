#pragma once

#include "platform/data/connection.h"

#include <gtest/gtest.h>

namespace qarvo {

/// A fresh copy of the demo company. Under ctest it lies on the run's one server; a test program that is run
/// by hand starts a server of its own.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    [[nodiscard]] ConnectionSettings as(const std::string& login) const;
    [[nodiscard]] ConnectionSettings asOwner() const;

private:
    std::string name_;
};

/// A test on a database of its own, which it must leave with an empty audit.
class DatabaseTest : public testing::Test {
protected:
    ~DatabaseTest() override;

    // These work as the owner, and fail the test if the statement fails.
    /// Without parameters it may be several statements.
    void execute(const std::string& statement, const Parameters& parameters = {});
    /// The first value of the first row; empty if there is none.
    Value ask(const std::string& query, const Parameters& parameters = {});
    Rows rows(const std::string& query, const Parameters& parameters = {});

    TestDatabase database;

private:
    Connection owner_{database.asOwner()};
};

inline void PrintTo(const Value& value, std::ostream* out) // NOLINT(readability-identifier-naming): GoogleTest's name
{
    *out << '"' << value.asText() << '"';
}

} // namespace qarvo
