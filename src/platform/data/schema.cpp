/*
 * Finds out which schema version a database has, and installs or upgrades it from SQL files in the
 * resource folder. checkSchema() only looks, and refuses a version that differs in either
 * direction. installSchema() opens a transaction, takes a lock, and only then reads the version
 * and runs the files that the manifests list. One problem anywhere rolls the whole transaction
 * back, so the files must not end it themselves.
 */
#include "platform/data/schema.h"

#include "platform/runtime/resources.h"
#include "platform/runtime/text.h"

#include <fstream>
#include <sstream>

namespace qarvo {
namespace {

/// Lists page and search by ranges of text, which needs text to sort by its characters' codes.
Problem checkLocale(Connection& connection)
{
    // The query selects no columns, because only the row count matters: one row if the database
    // fits, none if not. Upper-casing lets spellings such as "C.utf8" pass.
    const SqlResult fit = connection.execute(R"(
        select from pg_database
        where datname = current_database() and encoding = pg_char_to_encoding('UTF8')
          and datlocprovider <> 'i' and upper(datcollate) in ('C', 'POSIX', 'C.UTF-8', 'C.UTF8'))");
    if (fit.error)
        return fit.error->text;
    if (fit.rows.count() == 0)
        return "The database must have the encoding UTF8 and the locale C.UTF-8 or C. Create it with:\n"
               "createdb --template=template0 --encoding=UTF8 --locale=C.UTF-8 NAME";
    return std::nullopt;
}

std::string otherVersion(int version)
{
    return "The database has schema version " + std::to_string(version) + ", but this program needs version " +
           std::to_string(schemaVersion) + ". " +
           (version < schemaVersion ? "Ask your administrator to upgrade it." : "Use a newer program.");
}

Problem runFile(Connection& owner, const std::string& name)
{
    const std::ifstream file(resourceFolder("db") + "/" + name);
    if (!file)
        return "Cannot read " + resourceFolder("db") + "/" + name;
    // The file goes to the server as one script, so semicolons inside function bodies need no
    // parsing here.
    std::ostringstream statements;
    statements << file.rdbuf();
    const SqlResult result = owner.executeScript(statements.str());
    return result.error ? Problem(name + ": " + result.error->text) : std::nullopt;
}

/// A manifest names its files in the way that psql includes them, so psql can run it too.
Problem runManifest(Connection& owner, const std::string& name)
{
    std::ifstream manifest(resourceFolder("db") + "/" + name);
    if (!manifest)
        return "Cannot read " + resourceFolder("db") + "/" + name;
    const std::string include = "\\ir ";
    for (std::string line; std::getline(manifest, line);) {
        // Lines other than includes are skipped. "\ir a.sql" runs a.sql, in the order of the
        // manifest, and the first problem stops the rest.
        if (!line.starts_with(include))
            continue;
        if (Problem problem = runFile(owner, std::string(trimmed(line.substr(include.size())))))
            return problem;
    }
    return std::nullopt;
}

Problem runManifests(Connection& owner, Contents contents)
{
    const InstalledSchema installed = installedSchema(owner);
    if (installed.problem)
        return installed.problem;
    if (installed.version > schemaVersion)
        return otherVersion(installed.version);
    if (installed.version > 0 && contents == Contents::demoCompany)
        return "The demo company can only be installed into a new database.";

    // Reached with no schema, an older one or the current one, so the files behind schema.sql must
    // cope with all three.
    if (Problem problem = runManifest(owner, "schema.sql"))
        return problem;
    return contents == Contents::demoCompany ? runManifest(owner, "demo.sql") : std::nullopt;
}

} // namespace

InstalledSchema installedSchema(Connection& connection)
{
    // Calling a function that does not exist would be an error, and would spoil the transaction
    // that installSchema() has open. So the catalogue is asked first, with names in lower case, as
    // PostgreSQL folds them.
    SqlResult result = connection.execute(R"(
        select from pg_proc join pg_namespace schema on schema.oid = pronamespace
        where nspname = 'dba' and proname = 'schemaversion')");
    if (result.rows.count() > 0)
        result = connection.execute("select DBA.SchemaVersion()");
    if (result.error)
        return {.problem = result.error->text};
    return {.version = Value(result.rows.text(0, 0)).asInt()};
}

Problem checkSchema(Connection& connection)
{
    const InstalledSchema installed = installedSchema(connection);
    if (installed.problem)
        return installed.problem;
    if (installed.version == 0)
        return "The schema is not installed in this database. Ask your administrator to install it.";
    if (installed.version != schemaVersion)
        return otherVersion(installed.version);
    return checkLocale(connection);
}

Problem installSchema(Connection& owner, Contents contents)
{
    // Checked before "begin", so that returning here leaves no transaction open.
    if (Problem problem = checkLocale(owner))
        return problem;
    // The lock makes a second installer wait for the first.
    if (const SqlResult begun = owner.executeScript("begin; select pg_advisory_xact_lock(hashtext('qarvo schema'))");
        begun.error)
        return begun.error->text;
    Problem problem = runManifests(owner, contents);
    // Either ending releases the lock. The first problem is the one reported; an error from the
    // ending itself counts only if it was the commit that failed.
    const SqlResult ended = owner.executeScript(problem ? "rollback" : "commit");
    return !problem && ended.error ? Problem(ended.error->text) : problem;
}

} // namespace qarvo
