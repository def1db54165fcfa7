#pragma once

#include <string_view>

namespace qarvo {

class ErrorClass;

/// Knows through which error object the records of each file report their failures.
class FileManager {
public:
    /// With null, the file reports through the error object in use again.
    static void setErrors(std::string_view file, ErrorClass* errors);
    [[nodiscard]] static ErrorClass& errorsOf(std::string_view file);
};

} // namespace qarvo
