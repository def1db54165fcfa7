#pragma once

#include "platform/runtime/calendar.h"
#include "platform/runtime/decimal.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace qarvo {

class Variable;

enum class ValueType { text, integer, decimal, date, time };

template <class T>
concept WholeNumber = std::is_integral_v<T> || std::is_enum_v<T>;

/// Whatever a field, an entry or a statement's parameter can hold. What cannot be read as the type asked for
/// reads as that type's empty value.
class Value {
public:
    // NOLINTBEGIN(google-explicit-constructor): a parameter list is written {site, sys, date}
    Value() = default;
    Value(std::string text) : text_(std::move(text)) {}
    Value(std::string_view text) : text_(text) {}
    Value(const char* text) : text_(text) {}
    template <WholeNumber Whole>
    Value(Whole whole) : type_(ValueType::integer), number_(static_cast<std::int64_t>(whole))
    {
    }
    Value(Decimal number) : type_(ValueType::decimal), number_(number) {}
    Value(Date date) : type_(ValueType::date), number_(date.dayNumber()) {}
    Value(Time time) : type_(ValueType::time), number_(time.secondsSinceMidnight()) {}
    Value(const Variable& variable);
    // NOLINTEND(google-explicit-constructor)

    [[nodiscard]] ValueType type() const { return type_; }
    /// No text, zero, no date or no time.
    [[nodiscard]] bool isEmpty() const;

    /// Numbers as short as possible, dates and times in ISO form.
    [[nodiscard]] std::string asText() const;
    [[nodiscard]] int asInt() const;
    [[nodiscard]] Decimal asDecimal() const;
    [[nodiscard]] Date asDate() const;
    [[nodiscard]] Time asTime() const;
    [[nodiscard]] Value as(ValueType type) const;

    [[nodiscard]] bool operator==(const Value& other) const;

private:
    friend class Variable;

    ValueType type_ = ValueType::text;
    std::string text_;
    Decimal number_;
};

/// A place for a value of one type, to which a control can be bound. It drops trailing blanks, cuts text to its
/// width and rounds a decimal to the places that are stored.
class Variable {
public:
    explicit Variable(ValueType type, int width = 0);

    [[nodiscard]] const Value& get() const { return value_; }
    void set(const Value& value);
    void clear() { set({}); }

    [[nodiscard]] bool isEmpty() const { return value_.isEmpty(); }
    [[nodiscard]] ValueType type() const { return value_.type(); }
    /// In characters; 0 where there is no limit.
    [[nodiscard]] int width() const { return width_; }

protected:
    [[nodiscard]] const std::string& text() const { return value_.text_; }

private:
    Value value_;
    int width_;
};

/// The value as a C++ type: std::string, int, Decimal, Date or Time.
template <class T>
[[nodiscard]] T valueAs(const Value& value)
{
    if constexpr (std::is_same_v<T, std::string>)
        return value.asText();
    else if constexpr (std::is_same_v<T, int>)
        return value.asInt();
    else if constexpr (std::is_same_v<T, Decimal>)
        return value.asDecimal();
    else if constexpr (std::is_same_v<T, Date>)
        return value.asDate();
    else
        return value.asTime();
}

} // namespace qarvo
