#pragma once

#include "platform/data/record.h"
#include "platform/reports/report_engine.h"

/// The database says what a print button is called, which report it prints, with which parameters and in which mode.
namespace qarvo {

struct PrintRequest {
    std::string reportID;
    PrintMode mode;
    std::string title;
    std::string permissionSection;
    std::string printSection;

    std::string siteID;
    int sys;
    std::string trNo;
    /// What the expressions among the report's parameters may name.
    Record::Fields boundFields;
};

/// Empty if the server could not be asked.
[[nodiscard]] std::string labelOfReport(const std::string& reportID);

void printReport(const PrintRequest& request);

} // namespace qarvo
