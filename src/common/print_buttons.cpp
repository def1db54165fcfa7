/*
 * Fetches the caption of a print button and carries out the printing behind it. printReport()
 * first sets the report up with the values of the bound fields, and stops there if that fails.
 * Only then does it ask the database which mode is permitted, and hands that to the engine in
 * place of the requested one.
 */
#include "common/print_buttons.h"

#include "platform/data/bound_fields.h"
#include "platform/reports/report_set_up.h"

namespace qarvo {
namespace {

BoundNames namesOf(const Record::Fields& fields)
{
    BoundNames names;
    for (const Field& field : fields)
        bindField(names, field);
    return names;
}

PrintMode permittedMode(const PrintRequest& request)
{
    const auto mode = sql::ask<int>("select DBA.QZ_PermissionReportID($1, $2, $3, $4)",
                                    {request.reportID, request.trNo, request.permissionSection, request.mode});
    // No answer counts as PrintMode::none, so a failed query never falls back on the requested
    // mode.
    return mode ? static_cast<PrintMode>(*mode) : PrintMode::none;
}

} // namespace

std::string labelOfReport(const std::string& reportID)
{
    return sql::ask<std::string>("select DBA.QZ_LabelReportID($1)", {reportID}).value_or("");
}

void printReport(const PrintRequest& request)
{
    ReportEngine report;
    if (!setUpReport(report, request.reportID, namesOf(request.boundFields)))
        return;
    report.qzPreviewPrint({.reportID = request.reportID,
                           .title = request.title,
                           .section = request.printSection,
                           .siteID = request.siteID,
                           .sys = request.sys,
                           .trNo = request.trNo},
                          permittedMode(request));
}

} // namespace qarvo
