#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The access library. Users, levels and masks are tables of the database, which answers for the signed-in user alone.
namespace qarvo {

inline constexpr int supervisorLevel = 3;

/// Bit n grants the n-th name of the procedure's key list. Nothing if the server could not be asked.
[[nodiscard]] std::optional<std::uint32_t> dsAllowed(const std::string& procedure);
[[nodiscard]] std::optional<int> dsCurrentLevel();
/// Tells the administrator's routines what the procedure's rights are called.
[[nodiscard]] bool dsSetAccess(const std::string& procedure, const std::string& accessKeyList);
/// Shows a standard message; "AccessRestricted" is the only one.
void dsAccessMessage(const std::string& name);

/// What the loaded module has said of itself. The rights are in the database and the windows use the system's font,
/// so a host may show this but nothing depends on it.
struct AccessSetUp {
    std::string securityFile;
    std::string appNameDesc;
    std::string typeface;
    int fontSize = 0;
    int fontWeight = 0;
};

[[nodiscard]] AccessSetUp& accessSetUp();
void dsSetPath(std::string securityFile);
void dsSetDefaultFont(std::string typeface, int size, int weight);
void dsCloseTables();

} // namespace qarvo
