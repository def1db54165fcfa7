/*
 * Puts each question about rights to the database anew, and keeps in one static object what the
 * module says of itself.
 */
#include "platform/access/access.h"

#include "platform/classes/messages.h"
#include "platform/data/sql.h"

namespace qarvo {

std::optional<std::uint32_t> dsAllowed(const std::string& procedure)
{
    // The mask arrives as a Decimal and is cut to its whole part. No answer stays distinct from a
    // mask of 0, which grants nothing.
    const auto mask = sql::ask<Decimal>("select DBA.ds_Allowed($1)", {procedure});
    return mask ? std::optional(static_cast<std::uint32_t>(mask->truncated())) : std::nullopt;
}

std::optional<int> dsCurrentLevel()
{
    return sql::ask<int>("select DBA.ds_CurrentLevel()");
}

bool dsSetAccess(const std::string& procedure, const std::string& accessKeyList)
{
    return sql::run("call DBA.ds_SetAccess($1, $2)", {procedure, accessKeyList});
}

void dsAccessMessage(const std::string& name)
{
    // The name does not alter the text; it is only passed on beside it.
    message("You have no access to this window.|Please ask your administrator for the right.", name,
            MessageIcon::error);
}

AccessSetUp& accessSetUp()
{
    static AccessSetUp setUp;
    return setUp;
}

void dsSetPath(SecurityPath path)
{
    accessSetUp().path = std::move(path);
}

void dsSetDefaultFont(DefaultFont font)
{
    accessSetUp().font = std::move(font);
}

void dsCloseTables()
{
    // Only the path is emptied; the font and the application's description stay.
    accessSetUp().path = {};
}

} // namespace qarvo
