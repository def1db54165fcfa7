/*
 * Turns a loaded form into HTML and hands it to the session to be previewed or printed. loadReport
 * has to come first, since it clears the parameters that setParameter then collects.
 * qzPreviewPrint adds those of the subject, has fillIn run the queries, and marks the document
 * once an original has been printed to completion.
 */
#include "platform/reports/report_engine.h"

#include "platform/classes/messages.h"
#include "platform/classes/session.h"
#include "platform/data/sql.h"
#include "platform/reports/report_file.h"

namespace qarvo {
namespace {

void markPrinted(const ReportSubject& subject)
{
    static_cast<void>(sql::run("call DBA.QZ_MarkPrinted($1, $2, $3)", {subject.reportID, subject.siteID, subject.sys}));
}

} // namespace

bool ReportEngine::loadReport(const std::string& file)
{
    // A missing file and an empty one both leave the form empty, which counts as not loaded.
    form_ = readReportFile(folder_, file).value_or("");
    parameters_ = {};
    return !form_.empty();
}

void ReportEngine::qzPreviewPrint(const ReportSubject& subject, PrintMode mode)
{
    if (mode == PrintMode::none)
        return;
    const bool isPreview = mode == PrintMode::preview;
    // These hold over parameters of the same names: what is marked printed is what was printed.
    setParameter("Title", subject.title);
    setParameter("Section", subject.section);
    setParameter("SiteID", subject.siteID);
    setParameter("Sys", subject.sys);
    // Empty text counts as false in a form, so a section on IsPreview is left out of a real print.
    setParameter("IsPreview", isPreview ? "1" : "");

    std::optional<std::string> html = fillIn(form_, folder_, parameters_);
    if (!html)
        return;
    if (html->find_first_not_of(" \t\r\n") == std::string::npos)
        return message("There is nothing to print. The document may have been deleted.", "Print",
                       MessageIcon::exclamation);

    const bool completed = Session::current().awaitPrinting(
        {.title = subject.title + " " + subject.trNo, .html = std::move(*html), .isPreview = isPreview});
    if (completed && mode == PrintMode::original)
        markPrinted(subject);
}

} // namespace qarvo
