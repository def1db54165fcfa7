#pragma once

#include "platform/runtime/expression.h"

/// The files in the reports folder, whose README says how they are written.
namespace qarvo {

/// Nothing if there is no such file, or if the name leads out of the folder.
[[nodiscard]] std::optional<std::string> readReportFile(const std::string& folder, const std::string& name);

/// Runs a form's queries, which all see the same moment and can write nothing, and fills the form in.
/// If it answers nothing, the user has been told why.
[[nodiscard]] std::optional<std::string> fillIn(const std::string& form, const std::string& folder,
                                                const BoundNames& parameters);

} // namespace qarvo
