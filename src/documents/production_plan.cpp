/*
 * Looks up an operation's key by production order and number, turns it into a verdict, and words
 * the warning about a planned item.
 */
#include "documents/production_plan.h"

#include "platform/classes/messages.h"

namespace qarvo {

std::optional<int> keyOfOperation(const std::string& productionOrder, int operation)
{
    return sql::ask<int>("select o.Sys2 from DBA.MF_OrderHdr h join DBA.MF_OrderDtl o using (SiteID, Sys)"
                         " where h.TrNo = $1 and o.OperNo = $2",
                         {productionOrder, operation});
}

Verdict hasOperation(const std::string& productionOrder, int operation)
{
    const std::optional<int> key = keyOfOperation(productionOrder, operation);
    // Key 0 gives a no and another key a yes; an empty answer stays undecided, so a failed query
    // is not taken for a missing operation.
    return Verdict(key ? std::optional(*key != 0) : std::nullopt);
}

void warnThatItemIsPlanned(const std::string& itemID)
{
    warn("Item " + itemID +
             " used in planning.|Please choose another item or tick on option \"use item from planning\"!",
         MessageIcon::information);
}

} // namespace qarvo
