#pragma once

#include "platform/runtime/value.h"

#include <optional>

namespace qarvo {

/// How a value is shown, and what may be typed for it.
struct Picture {
    ValueType type = ValueType::text;
    int characters = 0; ///< of a text; 0 takes the width of the field
    int places = 0;
    bool allowsNegative = true;
    bool allowsLineBreaks = false;

    static Picture text(int characters = 0) { return {.characters = characters}; }
    /// A whole number, which may be shown with places to line up with decimals.
    static Picture integer(int places = 0) { return {.type = ValueType::integer, .places = places}; }
    static Picture decimal(int places) { return {.type = ValueType::decimal, .places = places}; }
    static Picture unsignedDecimal(int places)
    {
        return {.type = ValueType::decimal, .places = places, .allowsNegative = false};
    }
    /// The usual picture of a type: four places for a decimal, day-month-year for a date, hours and minutes for a time.
    static Picture of(ValueType type);

    [[nodiscard]] std::string format(const Value& value) const;
    /// Nothing when the picture cannot hold what was typed.
    [[nodiscard]] std::optional<Value> parse(std::string_view typed) const;
    /// Tells a clerk whose entry was refused what is wanted.
    [[nodiscard]] std::string advice() const;

    [[nodiscard]] bool isNumber() const { return type == ValueType::integer || type == ValueType::decimal; }
    /// The characters to make room for.
    [[nodiscard]] int usualWidth() const;
};

} // namespace qarvo
