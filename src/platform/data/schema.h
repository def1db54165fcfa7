#pragma once

#include "platform/data/connection.h"
#include "platform/data/server_programs.h"

namespace qarvo {

/// The version of db/ that this program works with. DBA.SchemaVersion() answers the installed one.
inline constexpr int schemaVersion = 1;

struct InstalledSchema {
    int version = 0; ///< 0 in a database without our schema
    Problem problem;
};

[[nodiscard]] InstalledSchema installedSchema(Connection& connection);

/// Why this program cannot work on that database, if it cannot.
[[nodiscard]] Problem checkSchema(Connection& connection);

enum class Contents { schemaOnly, demoCompany };

/// Installs or upgrades the schema, wholly or not at all. The demo company goes only into a new database.
[[nodiscard]] Problem installSchema(Connection& owner, Contents contents);

} // namespace qarvo
