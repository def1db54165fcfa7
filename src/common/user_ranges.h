#pragma once

#include "platform/data/conditions.h"
#include "platform/records/locations.h"

namespace qarvo {

/// That a document lies within the sites, entities and periods that the user has signed in for.
[[nodiscard]] Sql inUserRanges(const Field& site, const Field& entity, const Field& period);
/// Whether a warehouse lies within those sites and entities.
[[nodiscard]] bool isInUsersRange(const INWarehouse& warehouse);

/// That the user may use the transaction type, by a table of types and their users.
[[nodiscard]] Sql userMayUse(const Field& type, const std::string& usersTable = "QZTrTypeUsers");
/// The same, or that the document has no type yet.
[[nodiscard]] Sql userMayUseOrHasNo(const Field& type, const std::string& usersTable = "QZTrTypeUsers");

/// That the user may give a new document the transaction type that goes by this prefix, at the current site and
/// within his entities.
[[nodiscard]] Sql typesOfTheUser(const std::string& prefix = "QZT", const std::string& usersTable = "QZTrTypeUsers");

} // namespace qarvo
