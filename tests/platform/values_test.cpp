/*
 * Pins down how Decimal computes, rounds and overflows, which typed strings a Picture accepts and
 * how it shows them again, and how a text Variable cuts what is set in it. The decimal tests get
 * most operands from number(), and the picture test runs one table of cases through parse and then
 * format. The tests build their own values and share no state.
 */
#include "platform/runtime/picture.h"

#include <gtest/gtest.h>

namespace qarvo {
namespace {

// Only for literals known to parse, as the result is unwrapped unchecked.
Decimal number(const char* text)
{
    return Decimal::parse(text).value();
}

TEST(Decimals, AreExactAndWiderInBetweenThanWhenStored)
{
    EXPECT_EQ((number("0.1") + number("0.2")).text(), "0.3");
    // The product 0.00000001 needs eight decimals. Rounded to the four of storage at once, it
    // would be 0 and so would the result.
    EXPECT_EQ((number("0.0001") * number("0.0001") * 100'000'000).text(), "1");
    // The intermediate value has 17 digits before the point, more than storage takes. Only the
    // final result has to fit.
    EXPECT_EQ((number("999999999999999.9999") * 100 / 100).text(), "999999999999999.9999");
    EXPECT_EQ((Decimal{2} / 3).rounded().text(), "0.6667");
    // A half is rounded away from zero, and a negative value that rounds to zero loses its sign.
    EXPECT_EQ(number("-2.00005").rounded().text(), "-2.0001");
    EXPECT_EQ(number("-0.004").text(2), "0.00");
    EXPECT_LT(number("-1.5"), number("-1.4999"));
}

TEST(Decimals, AnOverflowIsNeverTakenForANumber)
{
    const Decimal largest = number("999999999999999.9999");
    EXPECT_TRUE(largest.fitsStorage());
    EXPECT_FALSE((largest + number("0.0001")).fitsStorage());
    // An overflow sticks: even multiplying by 0 does not bring back a number. It also compares
    // above the largest value, so an upper limit catches it.
    for (const Decimal& lost : {largest * largest * largest, Decimal{1} / 0, (largest * largest * largest) * 0}) {
        EXPECT_TRUE(lost.isOverflowed());
        EXPECT_GT(lost, largest);
    }
}

TEST(Pictures, TakeWhatTheyCanHoldAndRefuseTheRest)
{
    const Picture date = Picture::of(ValueType::date);
    const Picture time = Picture::of(ValueType::time);
    const struct {
        Picture picture;
        const char* typed;
        const char* shown; // null: refused
    } cases[] = {
        {Picture::decimal(2), " 1234.5", "1,234.50"},
        {Picture::decimal(2), "-1,234,567", "-1,234,567.00"},
        {Picture::decimal(2), "", "0.00"},
        {Picture::decimal(2), "1,5", nullptr},
        {Picture::decimal(2), "1.234", nullptr},
        {Picture::decimal(2), "1e3", nullptr},
        {Picture::decimal(4), "1000000000000000", nullptr},
        {Picture::decimal(4), "99999999999999999999999999999999999999999", nullptr},
        {Picture::unsignedDecimal(2), "-1", nullptr},
        {Picture::integer(), "2147483647", "2147483647"},
        {Picture::integer(), "2147483648", nullptr},
        {Picture::integer(), "1.5", nullptr},
        {date, "1/2/28", "01-02-2028"},
        {date, "29022028", "29-02-2028"},
        {date, "29-02-2027", nullptr},
        {date, "2028-02-01", nullptr},
        {time, "0905", "09:05"},
        {time, "0:00", "00:00"},
        {time, "24:00", nullptr},
        {Picture::text(3), "日本語  ", "日本語"},
        {Picture::text(3), "four", nullptr},
        {Picture::text(9), "a\nb", nullptr},
    };
    for (const auto& [picture, typed, shown] : cases) {
        const auto value = picture.parse(typed);
        EXPECT_EQ(value ? picture.format(*value) : "refused", shown ? shown : "refused") << typed;
    }
}

TEST(Variables, CutTextByCharactersNotBytes)
{
    Variable code(ValueType::text, 3);
    // Each of these letters takes two bytes in UTF-8, so a cut after three bytes would split the
    // second one.
    code.set("åäö and more");
    EXPECT_EQ(code.get().asText(), "åäö");
}

} // namespace
} // namespace qarvo
