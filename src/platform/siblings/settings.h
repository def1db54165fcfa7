#pragma once

#include <string>

namespace qarvo {

/// One of the company's general settings; the default if it is not set, or could not be read.
[[nodiscard]] std::string getConfig(const std::string& key, const std::string& defaultValue = {});

/// Whether a setting that is off by default is "1".
[[nodiscard]] bool isConfigured(const std::string& key);

/// The places with which an order's quantities are shown and typed: 4 if the company says so, else 2.
[[nodiscard]] int orderQuantityPlaces();

/// Whether a new line starts with its tick "Use item from planning" set.
[[nodiscard]] bool linesFollowThePlan();
/// Whether tool orders, and their lines, are entered one after another in the same window.
[[nodiscard]] bool usesQuickEntry();

} // namespace qarvo
