#pragma once

#include <array>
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

/// Where the security file is, with the two texts and three numbers that go with it.
struct SecurityPath {
    std::string file;
    std::array<std::string, 2> texts;
    std::array<int, 3> numbers{};
};

struct DefaultFont {
    std::string typeface;
    int size = 0;
    int weight = 0;
    std::array<int, 4> further{};
};

/// What the loaded module has said of itself, kept as it was said. The rights are in the database and the windows use
/// the system's font, so a host may show this but nothing depends on it.
struct AccessSetUp {
    SecurityPath path;
    std::string appNameDesc;
    DefaultFont font;
};

[[nodiscard]] AccessSetUp& accessSetUp();
void dsSetPath(SecurityPath path);
void dsSetDefaultFont(DefaultFont font);
void dsCloseTables();

} // namespace qarvo
