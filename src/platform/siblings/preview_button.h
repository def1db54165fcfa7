#pragma once

#include <string>

namespace qarvo {

/// Shows the pages of a document's report, and leaves the document as it is.
void mfPreviewButton(const std::string& reportID, const std::string& title, const std::string& siteID, int sys);

} // namespace qarvo
