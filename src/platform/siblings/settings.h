#pragma once

#include <string>

namespace qarvo {

/// One of the company's general settings; the default if it is not set, or could not be read.
[[nodiscard]] std::string getConfig(const std::string& key, const std::string& defaultValue = {});

/// Whether a setting that is off by default is "1".
[[nodiscard]] bool isConfigured(const std::string& key);

/// The places with which an order's quantities are shown and typed: 4 if the company says so, else 2.
[[nodiscard]] int orderQuantityPlaces();

} // namespace qarvo
