#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace qarvo {

/// A calendar day, or no day at all, which comes before every other.
class Date {
public:
    Date() = default;

    [[nodiscard]] static std::optional<Date> of(int year, int month, int day);
    /// Day 1 is the first of January of the year 1; anything outside the years 1 to 9999 is no day.
    [[nodiscard]] static Date ofDayNumber(long long number);
    [[nodiscard]] static std::optional<Date> parseIso(std::string_view text);
    /// Reads day, month and year as a clerk types them: "26-12-2026", "26/12/26", "261226".
    [[nodiscard]] static std::optional<Date> parse(std::string_view text);
    /// By this machine's clock.
    [[nodiscard]] static Date today();

    [[nodiscard]] bool isEmpty() const { return dayNumber_ == 0; }
    [[nodiscard]] int dayNumber() const { return dayNumber_; }
    [[nodiscard]] Date plusDays(int days) const { return ofDayNumber(static_cast<long long>(dayNumber_) + days); }

    /// As windows and messages show it: "26-12-2026".
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::string iso() const;

private:
    int dayNumber_ = 0;
};

/// A time of day to the second, or none.
class Time {
public:
    Time() = default;

    [[nodiscard]] static std::optional<Time> of(int hour, int minute, int second = 0);
    /// Reads "9:05", "0905" and "09:05:30"; a fraction of a second is dropped.
    [[nodiscard]] static std::optional<Time> parse(std::string_view text);

    [[nodiscard]] bool isEmpty() const { return seconds_ < 0; }
    [[nodiscard]] int secondsSinceMidnight() const { return seconds_; }
    [[nodiscard]] Time withoutSeconds() const;

    /// As windows show it: "09:05".
    [[nodiscard]] std::string text() const;
    [[nodiscard]] std::string iso() const;

private:
    int seconds_ = -1;
};

std::strong_ordering operator<=>(const Date& a, const Date& b);
bool operator==(const Date& a, const Date& b);
std::strong_ordering operator<=>(const Time& a, const Time& b);
bool operator==(const Time& a, const Time& b);

} // namespace qarvo
