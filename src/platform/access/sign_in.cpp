/*
 * Signs a user in over one connection and gathers what the host needs to start work: the context
 * and the sites, entities and periods on offer. The checks run in a fixed order, from opening the
 * connection through schema rights and schema version to the user's own row, and the first that
 * fails ends the sign-in with its text as the refusal.
 */
#include "platform/access/sign_in.h"

#include "platform/data/schema.h"

namespace qarvo {
namespace {

const char* const notAUser = "This login is not a user of the system. Ask your administrator to add it.";

bool isShutOut(Connection& connection)
{
    // The query selects no columns, as the number of rows is the answer. A database without the
    // schema gives no row either, so it passes here and is left to the schema check.
    const char* query = "select from pg_namespace where nspname = 'dba' and not has_schema_privilege(oid, 'usage')";
    return connection.execute(query).rows.count() > 0;
}

SignInResult withOffers(SignInResult result, Connection& connection)
{
    // Each query must give the code first and the description second. A failure is noted in the
    // refusal and the remaining lists are still read, so the last error is the one kept.
    const auto offers = [&](const std::string& query, const Parameters& range) {
        const SqlResult found = connection.execute(query, range);
        if (found.error)
            result.refusal = found.error->text;
        std::vector<Offer> all(found.rows.count());
        for (int row = 0; row < found.rows.count(); ++row)
            all[row] = {std::string(found.rows.text(row, 0)), std::string(found.rows.text(row, 1))};
        return all;
    };
    const HostContext& user = *result.context;
    // The usual site is offered even if it lies outside the user's range; the entities below
    // follow the same rule.
    result.sites = offers("select SiteID, Description from DBA.QZSite"
                          " where SiteID between $1 and $2 or SiteID = $3 order by 1",
                          {user.siteID1, user.siteID2, user.currentSiteID});
    result.entities = offers("select EntityID, Description from DBA.QZEntity"
                             " where EntityID between $1 and $2 or EntityID = $3 order by 1",
                             {user.entity1, user.entity2, user.currentEntityID});
    // A period of status 1 reads like "1 Jan 2030 to 31 Jan 2030 (restricted)"; FM drops the
    // padding of the day.
    result.periods = offers(R"(
        select PeriodID, to_char(PeriodStart, 'FMDD Mon YYYY') || ' to ' || to_char(PeriodEnd, 'FMDD Mon YYYY')
                         || case PeriodStatus when 1 then ' (restricted)' when 2 then ' (closed)' else '' end
        from DBA.QZPeriod order by 1)",
                            {});
    // One list that could not be read refuses the whole sign-in, so a context is never returned
    // with a refusal.
    if (!result.refusal.empty())
        result.context.reset();
    return result;
}

} // namespace

SignInResult signIn(const ConnectionSettings& settings)
{
    Connection connection(settings);
    if (const std::optional<SqlError> error = connection.open())
        return {.refusal = "Cannot sign in to the database.\n\n" + error->text};
    if (isShutOut(connection))
        return {.refusal = notAUser};
    // This comes after the test for schema rights, so a login without them is told that it is not
    // a user.
    if (const Problem problem = checkSchema(connection))
        return {.refusal = *problem};

    const SqlResult user = connection.execute(R"(
        select UserName, LoginID, UserGroup, SiteID, EntityID, PeriodID, SiteID1, SiteID2, Entity1, Entity2,
               Ccy1, Ccy2, INTrType, ImmediateApprove::integer, DefaultProjectID, UseEntityType::integer
        from DBA.SignIn())");
    if (user.error)
        return {.refusal = user.error->text};
    if (user.rows.count() == 0)
        return {.refusal = notAUser};

    // Each call of text() or number() takes the next column, and a braced list is evaluated from
    // left to right. The select list, the user name and the fields below must therefore keep the
    // same order.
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
    return withOffers({.context = context, .userName = userName}, connection);
}

std::vector<std::string> knownLogins(const ConnectionSettings& owner)
{
    const Rows users = Connection(owner).execute("select LoginID from DBA.QZUser order by 1").rows;
    std::vector<std::string> logins(users.count());
    for (int row = 0; row < users.count(); ++row)
        logins[row] = users.text(row, 0);
    return logins;
}

void workInPeriod(HostContext& context, int period)
{
    // Both ends of the range are set to the period too, so a list from period1 to period2 covers
    // just this one.
    context.currentPeriod = context.period1 = context.period2 = period;
}

} // namespace qarvo
