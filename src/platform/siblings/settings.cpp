/*
 * Reads company settings through getConfig, which the other functions call with the default that
 * suits them, and turns the text into a flag or a number.
 */
#include "platform/siblings/settings.h"

#include "platform/data/sql.h"

namespace qarvo {

std::string getConfig(const std::string& key, const std::string& defaultValue)
{
    return sql::ask<std::string>("select DBA.GetConfig($1, 'G', 'G', $2)", {key, defaultValue}).value_or(defaultValue);
}

bool isConfigured(const std::string& key)
{
    return getConfig(key, "0") == "1";
}

int orderQuantityPlaces()
{
    // Values other than "4" count as 2, so "3" gives 2 as well.
    return getConfig("IN_QtyFormat51", "2") == "4" ? 4 : 2;
}

bool linesFollowThePlan()
{
    return isConfigured("MF_UseBOMTrf");
}

bool usesQuickEntry()
{
    return isConfigured("IN_QuickForm51");
}

} // namespace qarvo
