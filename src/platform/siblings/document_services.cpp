/*
 * Passes each request on to one database routine and hands back what the sql call returns, with no
 * checks of its own. The values travel as numbered parameters, so their order in the list must
 * match $1, $2 and so on.
 */
#include "platform/siblings/document_services.h"

namespace qarvo {

Verdict getDetailApproved(const std::string& siteID, int sys, std::string_view section)
{
    return sql::isTrue("select DBA.GetDetailApproved($1, $2, $3)", {siteID, sys, section});
}

std::optional<std::string> inGetNewTrNo(const std::string& trType, int periodID)
{
    return sql::ask<std::string>("select DBA.INGetNewTrNo($1, $2)", {trType, periodID});
}

std::optional<Decimal> inGetConvUnit(const std::string& unitSetID, const std::string& fromUnit,
                                     const std::string& toUnit, const Decimal& quantity)
{
    return sql::ask<Decimal>("select DBA.Unit_Conv($1, $2, $3, $4)", {unitSetID, fromUnit, toUnit, quantity});
}

bool inPost(const std::string& siteID, int sys)
{
    return sql::run("call DBA.IN_Post($1, $2)", {siteID, sys});
}

bool logException(const std::string& text, const std::string& section, const std::string& kind,
                  const std::string& document)
{
    // The routine's first argument is a fixed 0, so $1 is its second, the text.
    return sql::run("call DBA.QZInsert_QZExceptionLog(0, $1, $2, $3, $4)", {text, section, kind, document});
}

} // namespace qarvo
