/*
 * Sets a document's date and time from one server query and marks its lines with the user's login.
 */
#include "documents/stamps.h"

#include "platform/classes/session.h"

namespace qarvo {

void stampWithServerClock(DateField& date, TimeField& time)
{
    // If the query fails, both fields stay as they are.
    if (const auto now = sql::rows("select current_date, date_trunc('second', localtimestamp)::time")) {
        date.set(now->text(0, 0));
        time.set(now->text(0, 1));
    }
}

bool stampLines(const Record& line, const std::string& siteID, int sys)
{
    return sql::run("update DBA." + line.table() + " set Changed_by = $1 where SiteID = $2 and Sys = $3",
                    {host().currentLogin, siteID, sys});
}

} // namespace qarvo
