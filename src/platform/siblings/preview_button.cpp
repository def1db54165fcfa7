/*
 * Shows one document's report as a preview. mfPreviewButton first sets the engine up for the
 * report, then has the database find the document's section and number from the report ID, site
 * and Sys, and hands all of it to the engine. If the set-up fails or the query gives no result, it
 * returns without a preview.
 */
#include "platform/siblings/preview_button.h"

#include "platform/data/sql.h"
#include "platform/reports/report_set_up.h"

namespace qarvo {
namespace {

/// The report tells which table the document is in.
std::optional<Rows> sectionAndNumber(const std::string& reportID, const std::string& siteID, int sys)
{
    return sql::rows("select Section, TrNo from DBA.QZ_ReportSubject($1, $2, $3)", {reportID, siteID, sys});
}

} // namespace

void mfPreviewButton(const std::string& reportID, const std::string& title, const std::string& siteID, int sys)
{
    ReportEngine report;
    if (!setUpReport(report, reportID, std::nullopt))
        return;
    if (const auto document = sectionAndNumber(reportID, siteID, sys))
        report.qzPreviewPrint({.reportID = reportID,
                               .title = title,
                               .section = document->at(0, 0).asText(),
                               .siteID = siteID,
                               .sys = sys,
                               .trNo = document->at(0, 1).asText()},
                              PrintMode::preview);
}

} // namespace qarvo
