#pragma once

#include <string>
#include <string_view>

namespace qarvo {

/// The folder of the platform's library, and of the modules beside it.
[[nodiscard]] std::string libraryFolder();

/// Where "db" or "reports" lies. The build tree has the shape of an installation, so one rule finds both.
[[nodiscard]] std::string resourceFolder(std::string_view name);

} // namespace qarvo
