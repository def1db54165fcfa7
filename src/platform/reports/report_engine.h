#pragma once

#include "platform/runtime/expression.h"
#include "platform/runtime/resources.h"

namespace qarvo {

/// Any other mode prints as `further` does.
enum class PrintMode {
    none = 0,
    preview = 1,
    original = 2, ///< a completed print marks the document printed
    further = 3,
};

/// What a report is about. Its form and queries know these as Title, Section, SiteID and Sys.
struct ReportSubject {
    std::string reportID;
    std::string title;
    std::string section;
    std::string siteID;
    int sys;
    std::string trNo;
};

/// One print or preview. Each has an engine of its own, so threads share nothing, and it reads through its thread's
/// connection, so it needs no log-on and never sees a password.
class ReportEngine {
public:
    explicit ReportEngine(std::string folder = resourceFolder("reports")) : folder_(std::move(folder)) {}

    /// False, without a message, unless the name is that of a file inside the folder.
    [[nodiscard]] bool loadReport(const std::string& file);
    void setParameter(std::string name, Value value) { parameters_.bind(std::move(name), std::move(value)); }
    /// Fills the loaded report in, and waits until it has been printed or looked at.
    void qzPreviewPrint(const ReportSubject& subject, PrintMode mode);

private:
    std::string folder_;
    std::string form_;
    BoundNames parameters_;
};

} // namespace qarvo
