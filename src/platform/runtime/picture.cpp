/*
 * Turns values into the text a field shows, and typed text back into values, by the rules of one
 * Picture. The two directions agree: commas between thousands are accepted only where formatting
 * would put them. Parsing answers nothing for an entry the picture cannot hold, and advice() words
 * what would be accepted. An integer with places borrows the decimal picture for its text and its
 * width.
 */
#include "platform/runtime/picture.h"

#include "platform/runtime/text.h"

#include <algorithm>

namespace qarvo {
namespace {

std::string withThousands(std::string number)
{
    // A minus sign is no digit, so "-123" stays as it is and does not become "-,123".
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Works leftwards from the point, or from the end without one, so an insertion never moves a
    // place still to come: "1234567.5" becomes "1234,567.5" and then "1,234,567.5".
    for (std::size_t at = std::min(number.find('.'), number.size()); at > firstDigit + 3; at -= 3)
        number.insert(at - 3, ",");
    return number;
}

/// Commas count only between thousands, so that "1,5" is refused and not taken for 15.
std::optional<Decimal> parseNumber(std::string_view typed)
{
    std::string plain(typed);
    if (std::erase(plain, ',') > 0 && withThousands(plain) != typed)
        return std::nullopt;
    return Decimal::parse(plain);
}

std::optional<Value> parseText(const Picture& picture, std::string_view typed)
{
    // The byte is taken as unsigned: as a signed char, the bytes of a letter such as é would be
    // negative and count as control characters.
    const auto isUnwanted = [&](unsigned char c) {
        return c < ' ' && !(picture.allowsLineBreaks && (c == '\n' || c == '\r' || c == '\t'));
    };
    typed = withoutTrailingBlanks(typed);
    const bool tooLong = picture.characters > 0 && characterCount(typed) > static_cast<std::size_t>(picture.characters);
    if (tooLong || std::any_of(typed.begin(), typed.end(), isUnwanted))
        return std::nullopt;
    return typed;
}

bool holds(const Picture& picture, const Decimal& number)
{
    // asInt() truncates and clamps, so 2.5 is compared with 2 and 3000000000 with 2147483647, and
    // both are refused.
    const bool fits = picture.type == ValueType::integer ? number == Value(number).asInt() : number.fitsStorage();
    return fits && number.places() <= picture.places && (picture.allowsNegative || number >= 0);
}

} // namespace

Picture Picture::of(ValueType type)
{
    return {.type = type, .places = type == ValueType::decimal ? Decimal::storedPlaces : 0};
}

std::string Picture::format(const Value& value) const
{
    switch (type) {
    case ValueType::decimal:
        return value.asDecimal().isOverflowed() ? "overflow" : withThousands(value.asDecimal().text(places));
    case ValueType::integer: return places > 0 ? decimal(places).format(value) : value.as(type).asText();
    case ValueType::date: return value.asDate().text();
    case ValueType::time: return value.asTime().text();
    default: return value.as(type).asText();
    }
}

std::optional<Value> Picture::parse(std::string_view typed) const
{
    // Text is handled before the trimming because its leading blanks are kept.
    if (type == ValueType::text)
        return parseText(*this, typed);
    typed = trimmed(typed);
    // An emptied field is accepted as the type's empty value, not refused.
    if (typed.empty())
        return Value{}.as(type);
    if (type == ValueType::date)
        return Date::parse(typed);
    if (type == ValueType::time)
        return Time::parse(typed);
    const auto number = parseNumber(typed);
    if (!number || !holds(*this, *number))
        return std::nullopt;
    return Value(*number).as(type);
}

std::string Picture::advice() const
{
    switch (type) {
    case ValueType::text:
        return "Enter plain text" +
               (characters > 0 ? " of at most " + std::to_string(characters) + " characters." : ".");
    case ValueType::integer: return "Enter a whole number of at most 9 digits.";
    case ValueType::decimal:
        return std::string("Enter a number") + (allowsNegative ? "" : ", not below 0,") + " with at most " +
               std::to_string(Decimal::storedWholeDigits) + " digits before the point and " + std::to_string(places) +
               " after it.";
    case ValueType::date: return "Enter a date as day-month-year, such as " + Date::today().text() + ".";
    case ValueType::time: return "Enter a time as hours and minutes, such as 14:30.";
    }
    return {};
}

int Picture::usualWidth() const
{
    switch (type) {
    case ValueType::text: return characters > 0 ? std::min(characters, 40) : 30;
    // With 2 places this gives 12, the same as for decimal(2).
    case ValueType::integer: return places > 0 ? decimal(places).usualWidth() : 7;
    case ValueType::decimal: return 10 + places;
    case ValueType::date: return 10;
    case ValueType::time: return 5;
    }
    return 0;
}

} // namespace qarvo
