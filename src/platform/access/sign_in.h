#pragma once

#include "platform/classes/host_context.h"
#include "platform/data/connection.h"

namespace qarvo {

/// A site, an entity or a period that the user may work in.
struct Offer {
    std::string code;
    std::string description;
};

struct SignInResult {
    /// With the user's usual site and entity, and today's period.
    std::optional<HostContext> context;
    std::string refusal;
    std::string userName;
    std::vector<Offer> sites;
    std::vector<Offer> entities;
    std::vector<Offer> periods;
};

/// The server checks the password; this checks the schema's version, and that the login is one of our users.
[[nodiscard]] SignInResult signIn(const ConnectionSettings& settings);

/// The logins of all users, for a server that asks no password.
[[nodiscard]] std::vector<std::string> knownLogins(const ConnectionSettings& owner);

/// The lists show the current period alone.
void workInPeriod(HostContext& context, int period);

} // namespace qarvo
