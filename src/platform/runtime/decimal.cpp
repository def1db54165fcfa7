/*
 * Does exact decimal arithmetic on a 128-bit count of units and a number of places: 12.5 is 125
 * units at 1 place. Sums, products and quotients pass through of(), which limits the places and
 * strips trailing zeros. Addition and comparison first bring both sides to the same places with
 * unitsAt(). A step that does not fit yields the overflowed value, which the operators check for
 * and hand on.
 */
#include "platform/runtime/decimal.h"

#include <algorithm>
#include <limits>

namespace qarvo {
namespace {

__extension__ using Wide = __int128;

constexpr int widestPlaces = 18;
constexpr int quotientPlaces = 12;

Wide powerOfTen(int exponent)
{
    Wide power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

Wide magnitude(Wide value)
{
    return value < 0 ? -value : value;
}

// Rounds halves away from zero: 25 / 10 leaves 5, which is not less than 10 - 5, so 2 becomes 3.
// Comparing with the divisor less the rest avoids doubling the rest, which could overflow.
Wide divideRounding(Wide dividend, Wide divisor)
{
    const Wide rest = magnitude(dividend % divisor);
    // The sign comes from the operands because the quotient may already be 0: -5 / 10 truncates to
    // 0 and must still become -1.
    const Wide awayFromZero = (dividend < 0) == (divisor < 0) ? 1 : -1;
    return dividend / divisor + (rest >= magnitude(divisor) - rest ? awayFromZero : 0);
}

} // namespace

Decimal Decimal::of(Wide units, int places)
{
    if (places > widestPlaces) {
        units = divideRounding(units, powerOfTen(places - widestPlaces));
        places = widestPlaces;
    }
    // 1250 units at 2 places become 125 at 1. Zero loses all its places, as it divides by 10 every
    // time.
    for (; places > 0 && units % 10 == 0; --places)
        units /= 10;
    Decimal value;
    value.units_ = units;
    value.places_ = places;
    return value;
}

Decimal Decimal::overflow()
{
    Decimal value;
    value.overflowed_ = true;
    return value;
}

std::optional<Decimal::Wide> Decimal::unitsAt(int places) const
{
    Wide units = 0;
    // The places asked for must not be fewer than places_: powerOfTen() gives 1 for a negative
    // exponent, and the units would come back unscaled.
    if (overflowed_ || __builtin_mul_overflow(units_, powerOfTen(places - places_), &units))
        return std::nullopt;
    return units;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Refuses a second point and a text without digits, such as "" or "."; "5." and ".5" pass.
    if (text.find_first_not_of("0123456789.") != text.npos || text.find('.') != text.rfind('.') ||
        text.find_first_not_of('.') == text.npos)
        return std::nullopt;

    const std::size_t point = std::min(text.find('.'), text.size());
    // Digits beyond the 18th place are cut off, not rounded. Without a point, the whole text is
    // kept.
    text = text.substr(0, point + 1 + widestPlaces);
    Wide units = 0;
    for (const char c : text)
        if (c != '.' && (__builtin_mul_overflow(units, 10, &units) || __builtin_add_overflow(units, c - '0', &units)))
            return overflow();
    return of(negative ? -units : units, point < text.size() ? static_cast<int>(text.size() - point - 1) : 0);
}

bool Decimal::fitsStorage() const
{
    // Rounding comes first because it can add a digit: 999999999999999.99995 becomes 10^15, which
    // has 16 whole digits and is refused.
    const Decimal stored = rounded();
    return !overflowed_ && magnitude(stored.units_) < powerOfTen(storedWholeDigits + stored.places_);
}

Decimal Decimal::rounded(int places) const
{
    return places_ <= places ? *this : of(divideRounding(units_, powerOfTen(places_ - places)), places);
}

std::int64_t Decimal::truncated() const
{
    constexpr Wide largest = std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(overflowed_ ? largest
                                                 : std::clamp(units_ / powerOfTen(places_), -largest, largest));
}

std::string Decimal::text() const
{
    if (overflowed_)
        return "overflow";
    std::string digits;
    // Writes at least one digit more than there are places, so that 5 units at 2 places give "005"
    // and then "0.05", and zero gives "0".
    for (Wide rest = magnitude(units_); rest > 0 || std::ssize(digits) <= places_; rest /= 10)
        digits.insert(digits.begin(), static_cast<char>('0' + rest % 10));
    if (places_ > 0)
        digits.insert(digits.end() - places_, '.');
    return units_ < 0 ? "-" + digits : digits;
}

std::string Decimal::text(int places) const
{
    const Decimal value = rounded(places);
    std::string digits = value.text();
    if (overflowed_ || places == 0)
        return digits;
    // Rounding may leave no places and so no point to pad after: 3 at two places goes from "3" to
    // "3." to "3.00".
    if (value.places_ == 0)
        digits += '.';
    return digits.append(static_cast<std::size_t>(places - value.places_), '0');
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    const int places = std::max(a.places_, b.places_);
    const auto left = a.unitsAt(places);
    const auto right = b.unitsAt(places);
    Wide sum = 0;
    if (!left || !right || __builtin_add_overflow(*left, *right, &sum))
        return Decimal::overflow();
    return Decimal::of(sum, places);
}

Decimal operator-(const Decimal& a)
{
    return a * -1;
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return a + -b;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    Wide product = 0;
    if (a.overflowed_ || b.overflowed_ || __builtin_mul_overflow(a.units_, b.units_, &product))
        return Decimal::overflow();
    return Decimal::of(product, a.places_ + b.places_);
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    const int places = std::max(quotientPlaces, a.places_);
    // The extra b.places_ cancel those of the divisor. For 1 / 0.5 the dividend is 10^13, and
    // divided by 5 it gives 2 * 10^12 at 12 places, which is 2.
    const auto dividend = a.unitsAt(places + b.places_);
    if (!dividend || b.overflowed_ || b.units_ == 0)
        return Decimal::overflow();
    return Decimal::of(divideRounding(*dividend, b.units_), places);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    if (a.overflowed_ || b.overflowed_)
        return a.overflowed_ <=> b.overflowed_;
    // The side that already has this many places is multiplied by 1, so at most one of the two can
    // fail to convert.
    const int places = std::max(a.places_, b.places_);
    const auto left = a.unitsAt(places);
    const auto right = b.unitsAt(places);
    // A side that cannot be brought to the other's places is the one of greater magnitude.
    if (!left)
        return a.units_ <=> 0;
    if (!right)
        return 0 <=> b.units_;
    return *left <=> *right;
}

bool operator==(const Decimal& a, const Decimal& b)
{
    return std::is_eq(a <=> b);
}

} // namespace qarvo
