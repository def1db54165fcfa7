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
    Sql condition{"coalesce(" + type.qualifiedName() + ", '') = '' or "};
    return condition += userMayUse(type, usersTable);
}

Sql typesOfTheUser()
{
    const HostContext& user = host();
    return {"QZT.SiteID = $1"
            " and exists (select from DBA.QZTrTypeUsers where TrType = QZT.TrType and LoginID = $2)"
            " and (QZT.EntityID between $3 and $4 or ($5 = 0 and coalesce(QZT.EntityID, '') = ''))",
            {user.currentSiteID, user.currentLogin, user.entity1, user.entity2, user.useEntityType}};
}

} // namespace qarvo
