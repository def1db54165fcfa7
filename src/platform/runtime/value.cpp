/*
 * Holds a value either as text or as a number, and converts it when another type is asked for.
 * Dates are kept as day numbers and times as seconds since midnight, so all that is not text can
 * be compared as numbers. A Variable uses the same conversions to bring what it is given to its
 * own type.
 */
#include "platform/runtime/value.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <limits>

namespace qarvo {

Value::Value(const Variable& variable) : Value(variable.get()) {}

bool Value::isEmpty() const
{
    switch (type_) {
    case ValueType::text: return withoutTrailingBlanks(text_).empty();
    case ValueType::time: return asTime().isEmpty();
    default: return number_.isZero();
    }
}

std::string Value::asText() const
{
    switch (type_) {
    case ValueType::text: return text_;
    case ValueType::date: return asDate().iso();
    case ValueType::time: return asTime().iso();
    default: return number_.text();
    }
}

int Value::asInt() const
{
    using Limits = std::numeric_limits<int>;
    // 3000000000 gives 2147483647 rather than wrapping round, and the text "12.9" gives 12.
    return static_cast<int>(std::clamp<std::int64_t>(asDecimal().truncated(), Limits::min(), Limits::max()));
}

Decimal Value::asDecimal() const
{
    if (type_ != ValueType::text)
        return number_;
    // The server writes a true boolean as "t".
    return text_ == "t" ? Decimal{1} : Decimal::parse(trimmed(text_)).value_or(Decimal{});
}

Date Value::asDate() const
{
    return type_ == ValueType::text ? Date::parseIso(text_).value_or(Date{}) : Date::ofDayNumber(number_.truncated());
}

Time Value::asTime() const
{
    if (type_ == ValueType::text)
        return Time::parse(text_).value_or(Time{});
    const int seconds = asInt();
    // 52200 seconds are split into 14, 30 and 0.
    return Time::of(seconds / 3600, seconds / 60 % 60, seconds % 60).value_or(Time{});
}

Value Value::as(ValueType type) const
{
    switch (type) {
    case ValueType::text: return asText();
    case ValueType::integer: return asDecimal().truncated();
    case ValueType::decimal: return asDecimal();
    case ValueType::date: return asDate();
    case ValueType::time: return asTime();
    }
    return {};
}

bool Value::operator==(const Value& other) const
{
    // With text on either side the written forms are compared, so "05" differs from the integer 5,
    // while "5 " equals it.
    if (type_ == ValueType::text || other.type_ == ValueType::text)
        return withoutTrailingBlanks(asText()) == withoutTrailingBlanks(other.asText());
    return number_ == other.number_;
}

// The type chosen here stays, since set() converts to type().
Variable::Variable(ValueType type, int width) : value_(Value{}.as(type)), width_(width) {}

void Variable::set(const Value& value)
{
    value_ = value.as(type());
    value_.number_ = value_.number_.rounded();
    const std::string_view text = value_.text_;
    // Cuts first and drops blanks afterwards, so none is left at the cut: "ab cd" with a width of
    // 3 becomes "ab".
    value_.text_.resize(withoutTrailingBlanks(width_ > 0 ? firstCharacters(text, width_) : text).size());
}

} // namespace qarvo
