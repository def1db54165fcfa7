#pragma once

#include "platform/data/connection.h"

namespace qarvo {

/// The demo company with so many generated documents more, in a database of its own. One that the server has from an
/// earlier run is used again. A statement that fails ends the program.
class Company {
public:
    Company(const ConnectionSettings& serverOwner, int documents);

    [[nodiscard]] ConnectionSettings asClerk() const { return {.server = settings_.server, .user = "clerk"}; }

    // These work as the owner.
    Rows rows(const std::string& query, const Parameters& parameters = {});
    std::string ask(const std::string& query, const Parameters& parameters = {});

private:
    ConnectionSettings settings_;
    Connection owner_{settings_};
};

[[noreturn]] void giveUp(const std::string& problem);

} // namespace qarvo
