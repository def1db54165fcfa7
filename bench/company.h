#pragma once

#include "platform/data/connection.h"

#include <memory>
#include <optional>

namespace qarvo {

/// The demo company with so many generated documents more, in a database of its own. One that the server has from an
/// earlier run is used again. A statement that fails ends the program.
class Company {
public:
    Company(const ConnectionSettings& serverOwner, int documents);

    /// A copy of the company as it is now, in which the server's checks are turned off (unchecked.sql). A copy from an
    /// earlier run is replaced. Nobody else may be connected to this company meanwhile.
    [[nodiscard]] std::unique_ptr<Company> copyWithoutChecks();

    [[nodiscard]] ConnectionSettings asClerk() const { return {.server = settings_.server, .user = "clerk"}; }

    // These work as the owner.
    Rows rows(const std::string& query, const Parameters& parameters = {});
    std::string ask(const std::string& query, const Parameters& parameters = {});

private:
    Company(const ConnectionSettings& serverOwner, std::string database);

    ConnectionSettings server_;
    std::string database_;
    ConnectionSettings settings_;
    std::optional<Connection> owner_;
};

[[noreturn]] void giveUp(const std::string& problem);

} // namespace qarvo
