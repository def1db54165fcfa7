#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8 throughout, and is measured and cut by characters.
namespace qarvo {

[[nodiscard]] std::size_t characterCount(std::string_view text);
[[nodiscard]] std::string_view firstCharacters(std::string_view text, std::size_t count);
[[nodiscard]] std::string_view withoutTrailingBlanks(std::string_view text);
[[nodiscard]] std::string_view trimmed(std::string_view text);

/// Changes the letters a to z only: it is meant for codes and names of rights.
[[nodiscard]] std::string upperCase(std::string_view text);
[[nodiscard]] bool equalIgnoringCase(std::string_view a, std::string_view b);

[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator);
[[nodiscard]] std::string join(const std::vector<std::string>& parts, std::string_view separator);

/// A caption as one would say it: "&Manual Ref. :" is "Manual Ref.".
[[nodiscard]] std::string plainCaption(std::string_view caption);
/// The letter after "&", if there is one. "&&" is an ampersand, and marks nothing.
[[nodiscard]] std::string_view acceleratorOf(std::string_view caption);

} // namespace qarvo
