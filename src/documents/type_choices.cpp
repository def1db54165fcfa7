/*
 * Builds queries for transaction types that share columns and sorting and differ in their
 * condition, which for new documents combines family, caller's condition and the user's own types.
 */
#include "documents/type_choices.h"

#include "common/user_ranges.h"

namespace qarvo {
namespace {

Sql typesWhere(const Sql& condition)
{
    Sql query{"select QZT.TrType, QZT.Description from DBA.QZTrType QZT where "};
    query += condition;
    return query += {" order by QZT.TrType"};
}

} // namespace

Sql typesForNewDocument(int transCode, const Sql& where)
{
    return typesWhere(Sql{"QZT.TransCode = $1", {transCode}} && where && typesOfTheUser());
}

Sql onlyType(const std::string& type)
{
    return typesWhere({"QZT.TrType = $1", {type}});
}

} // namespace qarvo
