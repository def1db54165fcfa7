/*
 * Gives each test its own database, copied from a template on one server per process, and drops it
 * afterwards. The server is found or started when the first database is made. Statements then run
 * on the owner's connection, and their errors become test failures.
 */
#include "support/test_database.h"

#include "platform/data/private_cluster.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>

namespace qarvo {
namespace {

/// No test can say anything without its database.
[[noreturn]] void giveUp(const std::string& problem)
{
    std::cerr << "No test database: " << problem << std::endl;
    std::_Exit(EXIT_FAILURE);
}

ConnectionSettings findOrStartServer()
{
    // The file holds the server on its first line and the user on its second.
    if (const char* addressFile = std::getenv("QARVO_TEST_SERVER_FILE")) {
        ConnectionSettings shared;
        std::ifstream address(addressFile);
        if (!std::getline(address, shared.server) || !std::getline(address, shared.user))
            giveUp(std::string("cannot read ") + addressFile);
        return shared;
    }
    // Static, so that the cluster outlives this call and serves the whole process.
    static PrivateCluster cluster;
    if (const Problem problem = cluster.start())
        giveUp(*problem);
    return cluster.owner();
}

const ConnectionSettings& server()
{
    static const ConnectionSettings settings = findOrStartServer();
    return settings;
}

std::optional<SqlError> administer(const std::string& statement)
{
    // Works from "postgres", because PostgreSQL can't drop the database one is connected to, nor
    // copy a template that others are using.
    return Connection(inDatabase(server(), "postgres")).executeScript(statement).error;
}

Rows checked(SqlResult result, const std::string& statement)
{
    // Doesn't stop the test: the caller still gets the rows of the failed result.
    if (result.error)
        ADD_FAILURE() << result.error->text << "\nin: " << statement;
    return std::move(result.rows);
}

} // namespace

TestDatabase::TestDatabase()
{
    static std::atomic<int> count;
    // The process number keeps programs on a shared server apart, the counter the tests within
    // one: test_4711_1, then test_4711_2.
    name_ = "test_" + std::to_string(getpid()) + "_" + std::to_string(++count);
    if (const auto error = administer("create database " + name_ + " template " + PrivateCluster::databaseName))
        giveUp(error->text);
}

TestDatabase::~TestDatabase()
{
    (void)administer("drop database " + name_ + " with (force)");
}

ConnectionSettings TestDatabase::as(const std::string& login) const
{
    // Taking the server from asOwner() keeps this database selected; only the user differs.
    return {.server = asOwner().server, .user = login};
}

ConnectionSettings TestDatabase::asOwner() const
{
    return inDatabase(server(), name_);
}

DatabaseTest::~DatabaseTest()
{
    // Runs while owner_ is still connected; the members go afterwards, the connection before the
    // database.
    const Rows disagreements = rows("select audit::text from DBA.Audit audit limit 20");
    for (int row = 0; row < disagreements.count(); ++row)
        ADD_FAILURE() << "The audit is not empty: " << disagreements.text(row, 0);
}

void DatabaseTest::execute(const std::string& statement, const Parameters& parameters)
{
    checked(parameters.empty() ? owner_.executeScript(statement) : owner_.execute(statement, parameters), statement);
}

Value DatabaseTest::ask(const std::string& query, const Parameters& parameters)
{
    return rows(query, parameters).at(0, 0);
}

Rows DatabaseTest::rows(const std::string& query, const Parameters& parameters)
{
    return checked(owner_.execute(query, parameters), query);
}

} // namespace qarvo
