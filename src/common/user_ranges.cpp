#include "common/user_ranges.h"

#include "platform/classes/session.h"

namespace qarvo {

Sql inUserRanges(const Field& site, const Field& entity, const Field& period)
{
    const HostContext& user = host();
    return isBetween(site, user.siteID1, user.siteID2) && isBetween(entity, user.entity1, user.entity2) &&
           isBetween(period, user.period1, user.period2);
}

Sql userMayUse(const Field& type, const std::string& usersTable)
{
    // As an array the types are read once, and the planner is not tempted to start from them and sort afterwards.
    return {type.qualifiedName() + " = any (array(select TrType from DBA." + usersTable + " where LoginID = $1))",
            {host().currentLogin}};
}

Sql userMayUseOrHasNo(const Field& type, const std::string& usersTable)
{
    Sql condition{"coalesce(" + type.qualifiedName() + ", '') = '' or "};
    return condition += userMayUse(type, usersTable);
}

} // namespace qarvo
