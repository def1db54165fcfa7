#pragma once

#include "platform/classes/host_context.h"
#include "platform/data/connection.h"

namespace qarvo {

struct SignInResult {
    /// With the user's usual site and entity, and today's period.
    std::optional<HostContext> context;
    std::string refusal;
    std::string userName;
};

/// The server checks the password; this checks the schema's version, and that the login is one of our users.
[[nodiscard]] SignInResult signIn(const ConnectionSettings& settings);

/// The lists show the current period alone.
void workInPeriod(HostContext& context, int period);

} // namespace qarvo
