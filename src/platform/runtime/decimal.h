#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qarvo {

/// An exact quantity or amount. A stored one has 19 digits, 4 of them places; results in between are wider.
/// What does not fit even there, and a division by zero, gives a value that stays overflowed through all further
/// arithmetic, counts as larger than any number, and is refused by the database layer.
class Decimal {
public:
    static constexpr int storedPlaces = 4;
    static constexpr int storedWholeDigits = 15;

    Decimal() = default;
    template <std::integral Whole>
    Decimal(Whole whole) : units_(whole) // NOLINT(google-explicit-constructor): a whole number is a decimal
    {
    }

    /// Reads "-12.5"; nothing else, not even blanks.
    [[nodiscard]] static std::optional<Decimal> parse(std::string_view text);

    [[nodiscard]] bool isZero() const { return units_ == 0 && !overflowed_; }
    [[nodiscard]] bool isOverflowed() const { return overflowed_; }
    [[nodiscard]] bool fitsStorage() const;
    [[nodiscard]] int places() const { return places_; }

    /// Halves go away from zero.
    [[nodiscard]] Decimal rounded(int places = storedPlaces) const;
    /// The whole part, or the nearest limit of the type when it does not fit.
    [[nodiscard]] std::int64_t truncated() const;

    /// As short as possible: "12.5", "3".
    [[nodiscard]] std::string text() const;
    /// Rounded or padded to the given places: "12.50".
    [[nodiscard]] std::string text(int places) const;

    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    __extension__ using Wide = __int128;

    static Decimal of(Wide units, int places);
    static Decimal overflow();
    [[nodiscard]] std::optional<Wide> unitsAt(int places) const;

    Wide units_ = 0; ///< never ends in a zero while there are places
    int places_ = 0;
    bool overflowed_ = false;
};

Decimal operator+(const Decimal& a, const Decimal& b);
Decimal operator-(const Decimal& a, const Decimal& b);
Decimal operator-(const Decimal& a);
Decimal operator*(const Decimal& a, const Decimal& b);
Decimal operator/(const Decimal& a, const Decimal& b);
std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
bool operator==(const Decimal& a, const Decimal& b);

} // namespace qarvo
