#pragma once

#include "platform/data/sql.h"

namespace qarvo {

/// The operations of a production order, and what is planned for them.

/// The operation's Sys2; 0 if the order has no such operation, and nothing if the server could not say.
[[nodiscard]] std::optional<int> keyOfOperation(const std::string& productionOrder, int operation);
Verdict hasOperation(const std::string& productionOrder, int operation);

/// For a line that names a planned item while its tick says that it is outside the plan.
void warnThatItemIsPlanned(const std::string& itemID);

} // namespace qarvo
