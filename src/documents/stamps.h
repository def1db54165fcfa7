#pragma once

#include "platform/data/record.h"

/// When a document was made, and who last worked on it.
namespace qarvo {

/// The desktops' clocks may disagree; the server's holds.
void stampWithServerClock(DateField& date, TimeField& time);

/// Writes the user's login into Changed_by of all of a document's rows in the table of `line`.
[[nodiscard]] bool stampLines(const Record& line, const std::string& siteID, int sys);

} // namespace qarvo
