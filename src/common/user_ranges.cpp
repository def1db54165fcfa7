/*
 * Puts the ranges and the login of the signed-in user into SQL conditions, and into one check on a
 * warehouse already in memory. The ranges include both ends. The host context is read on each
 * call, so a condition holds the values of the moment it was built.
 */
#include "common/user_ranges.h"

#include "platform/classes/session.h"

namespace qarvo {

Sql inUserRanges(const Field& site, const Field& entity, const Field& period)
{
    const HostContext& user = host();
    return isBetween(site, user.siteID1, user.siteID2) && isBetween(entity, user.entity1, user.entity2) &&
           isBetween(period, user.period1, user.period2);
}

bool isInUsersRange(const INWarehouse& warehouse)
{
    const HostContext& user = host();
    return warehouse.SiteID >= user.siteID1 && warehouse.SiteID <= user.siteID2 && warehouse.EntityID >= user.entity1 &&
           warehouse.EntityID <= user.entity2;
}

Sql userMayUse(const Field& type, const std::string& usersTable)
{
    // As an array the types are read once, and the planner is not tempted to start from them and sort afterwards.
    return {type.qualifiedName() + " = any (array(select TrType from DBA." + usersTable + " where LoginID = $1))",
            {host().currentLogin}};
}

Sql userMayUseOrHasNo(const Field& type, const std::string& usersTable)
{
    // The coalesce treats null like an empty type. The test against the array alone would yield
    // null for it and drop the row.
    Sql condition{"coalesce(" + type.qualifiedName() + ", '') = '' or "};
    return condition += userMayUse(type, usersTable);
}

Sql typesOfTheUser(const std::string& prefix, const std::string& usersTable)
{
    const HostContext& user = host();
    const std::string entity = prefix + ".EntityID";
    // Each part numbers its own parameters from $1. A type without an entity is offered only while
    // useEntityType is 0; otherwise its entity must lie within the user's range.
    return Sql{prefix + ".SiteID = $1", {user.currentSiteID}} &&
           Sql{prefix + ".TrType in (select TrType from DBA." + usersTable + " where LoginID = $1)",
               {user.currentLogin}} &&
           Sql{entity + " between $1 and $2 or ($3 = 0 and coalesce(" + entity + ", '') = '')",
               {user.entity1, user.entity2, user.useEntityType}};
}

} // namespace qarvo
