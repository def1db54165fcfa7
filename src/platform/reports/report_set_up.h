#pragma once

#include "platform/reports/report_engine.h"

namespace qarvo {

/// Loads the file that the database names for a report identifier, and passes it the parameters kept there.
/// `document` is what expressions may name; a preview has none, and goes without the parameters that need it.
///
/// False if there is no such file, of which nothing is said, or after a failure that has been shown.
[[nodiscard]] bool setUpReport(ReportEngine& report, const std::string& reportID,
                               const std::optional<BoundNames>& document);

} // namespace qarvo
