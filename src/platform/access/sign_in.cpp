#include "platform/access/sign_in.h"

#include "platform/data/schema.h"

namespace qarvo {

SignInResult signIn(const ConnectionSettings& settings)
{
    Connection connection(settings);
    if (const std::optional<SqlError> error = connection.open())
        return {.refusal = "Cannot sign in to the database.\n\n" + error->text};
    if (const Problem problem = checkSchema(connection))
        return {.refusal = *problem};

    const SqlResult user = connection.execute(R"(
        select UserName, LoginID, UserGroup, SiteID, EntityID, PeriodID, SiteID1, SiteID2, Entity1, Entity2,
               Ccy1, Ccy2, INTrType, ImmediateApprove::integer, DefaultProjectID, UseEntityType::integer
        from DBA.SignIn())");
    if (user.error)
        return {.refusal = user.error->text};
    if (user.rows.count() == 0)
        return {.refusal = "This login is not a user of the system. Ask your administrator to add it."};

    int column = 0;
    const auto text = [&] { return std::string(user.rows.text(0, column++)); };
    const auto number = [&] { return Value(text()).asInt(); };
    const std::string userName = text();
    HostContext context{.currentLogin = text(),
                        .currentUserGroup = text(),
                        .currentSiteID = text(),
                        .currentEntityID = text(),
                        .currentPeriod = number(),
                        .siteID1 = text(),
                        .siteID2 = text(),
                        .entity1 = text(),
                        .entity2 = text(),
                        .ccy1 = text(),
                        .ccy2 = text(),
                        .inTrType = text(),
                        .immediateApprove = number() != 0,
                        .defaultProjectID = text(),
                        .useEntityType = number() != 0};
    workInPeriod(context, context.currentPeriod);
    return {.context = context, .userName = userName};
}

void workInPeriod(HostContext& context, int period)
{
    context.currentPeriod = context.period1 = context.period2 = period;
}

} // namespace qarvo
