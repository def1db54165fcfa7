#include "common/print_buttons.h"

namespace qarvo {

std::string labelOfReport(const std::string& reportID)
{
    return sql::ask<std::string>("select DBA.QZ_LabelReportID($1)", {reportID}).value_or("");
}

} // namespace qarvo
