/*
 * Creates, opens and copies the databases that the figures are measured in. A Company tries the
 * database named after its number of documents and has it generated if it cannot be opened; schema
 * and properties are then installed in either case. Scripts run on short-lived connections of
 * their own, while rows() and ask() share the owner's lasting one. A failed statement ends in
 * giveUp, so callers get no error to handle.
 */
#include "company.h"

#include "platform/data/private_cluster.h"
#include "platform/data/schema.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace qarvo {
namespace {

Rows checked(SqlResult result, const std::string& what)
{
    if (result.error)
        giveUp(result.error->text + "\nin: " + what);
    return std::move(result.rows);
}

void run(const ConnectionSettings& database, const std::string& statements)
{
    // The connection lasts for this one script, so session settings end with it. The first 200
    // characters are enough to recognise a long script in a message.
    checked(Connection(database).executeScript(statements), statements.substr(0, 200));
}

std::string contentsOf(const std::string& name)
{
    const std::ifstream file(QARVO_BENCH_FOLDER "/" + name + ".sql");
    if (!file)
        giveUp("Cannot read " + name + ".sql");
    return (std::ostringstream() << file.rdbuf()).str();
}

void fillSideBySide(const ConnectionSettings& database, int documents, const std::vector<std::string>& files)
{
    // Put before each file because every file has its own session. In the replica role ordinary
    // triggers and foreign key checks do not fire, so files can be loaded at once whatever order
    // their rows arrive in.
    const std::string settings = "set session_replication_role = replica; set work_mem = '256MB';"
                                 "set bench.documents = " +
                                 std::to_string(documents) + ";";
    std::vector<std::jthread> fillers;
    fillers.reserve(files.size());
    // Each thread refers to the settings and to its file name, which outlive it: the threads are
    // joined when `fillers` is destroyed, so all files are loaded on return.
    for (const std::string& file : files)
        fillers.emplace_back([&] { run(database, settings + contentsOf("company/" + file)); });
}

/// It gets its name when it is whole, so that an interrupted run leaves nothing to be mistaken for a company.
void generate(const ConnectionSettings& serverOwner, const std::string& name, int documents)
{
    std::cerr << "Generating a company of " << documents << " documents" << std::endl;
    // Dropping and renaming are done from another database, since PostgreSQL refuses both while
    // someone is connected to the one concerned.
    const ConnectionSettings server = inDatabase(serverOwner, "postgres");
    const ConnectionSettings unfinished = inDatabase(serverOwner, "unfinished");
    run(server, "drop database if exists unfinished");
    run(server, std::string("create database unfinished template ") + PrivateCluster::databaseName);
    fillSideBySide(unfinished, documents, {"shape"});
    fillSideBySide(unfinished, documents, {"items", "production", "orders", "movements", "movement_lines"});
    // Gives the planner statistics on the new rows before the derived ones are computed from them.
    run(unfinished, "analyze");
    fillSideBySide(unfinished, documents, {"derived"});
    run(unfinished, "vacuum analyze");
    run(server, "alter database unfinished rename to " + name);
}

std::string databaseFor(int documents)
{
    return "company_" + std::to_string(documents);
}

} // namespace

void giveUp(const std::string& problem)
{
    std::cerr << problem << std::endl;
    // Differs from the status of a missed budget. Static objects are still destroyed, but not the
    // locals of the callers.
    std::exit(2);
}

Company::Company(const ConnectionSettings& serverOwner, std::string database)
    : server_(inDatabase(serverOwner, "postgres")), database_(std::move(database)),
      settings_(inDatabase(serverOwner, database_)), owner_(std::in_place, settings_)
{
}

Company::Company(const ConnectionSettings& serverOwner, int documents) : Company(serverOwner, databaseFor(documents))
{
    // A true answer means that the database could not be opened, which is taken as not yet
    // generated.
    if (owner_->open())
        generate(serverOwner, database_, documents);
    if (const Problem problem = installSchema(*owner_, Contents::schemaOnly))
        giveUp(*problem);
    run(settings_, contentsOf("props"));
}

std::unique_ptr<Company> Company::copyWithoutChecks()
{
    const std::string copy = database_ + "_unchecked";
    // A database is copied whole, files and all, only while nobody is connected to it.
    owner_.reset();
    run(server_, "drop database if exists " + copy);
    run(server_, "create database " + copy + " template " + database_ + " strategy file_copy");
    // A new session, so what was set in the earlier one is gone.
    owner_.emplace(settings_);
    // The private constructor just connects: the copy already has its schema and documents.
    std::unique_ptr<Company> unchecked(new Company(server_, copy));
    run(unchecked->settings_, contentsOf("unchecked"));
    return unchecked;
}

Rows Company::rows(const std::string& query, const Parameters& parameters)
{
    return checked(owner_->execute(query, parameters), query);
}

std::string Company::ask(const std::string& query, const Parameters& parameters)
{
    return std::string(rows(query, parameters).text(0, 0));
}

} // namespace qarvo
