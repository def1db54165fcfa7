/*
 * Converts days and times between typed text, ISO text and one integer each: a day number, or the
 * seconds since midnight. Parsing splits the text into groups of digits and leaves the range
 * checks to the two functions named of, so impossible values end as nothing. The integers 0 and -1
 * stand for no day and no time, and the comparisons rest on them, so empty values sort first.
 */
#include "platform/runtime/calendar.h"

#include <chrono>
#include <ctime>
#include <vector>

namespace qarvo {
namespace {

namespace chrono = std::chrono;

constexpr int lastYear = 9999;
// The day before 01-01-0001, so that the first valid day is 1 and 0 is left for the empty date.
constexpr chrono::sys_days dayZero = chrono::sys_days{chrono::year{1} / 1 / 1} - chrono::days{1};
constexpr auto lastDayNumber = (chrono::sys_days{chrono::year{lastYear} / 12 / 31} - dayZero).count();

/// The runs of one to four digits between the separators; nothing if there is anything else.
std::vector<std::string_view> digitGroups(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> groups;
    // Running up to and including the size gives a trailing separator an empty last group, so
    // "26-12-" is refused, as is empty text.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view group = text.substr(start, end - start);
        // Four digits at most also keep number() from overflowing.
        if (group.empty() || group.size() > 4 || group.find_first_not_of("0123456789") != group.npos)
            return {};
        groups.push_back(group);
        start = end + 1;
    }
    return groups;
}

bool isAllDigits(std::string_view text)
{
    // True for empty text too, so callers check the length as well.
    return text.find_first_not_of("0123456789") == text.npos;
}

int number(std::string_view digits)
{
    return std::stoi(std::string(digits));
}

std::string padded(long long value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    // The min keeps the unsigned subtraction from wrapping when the digits exceed the width.
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

} // namespace

std::optional<Date> Date::of(int year, int month, int day)
{
    if (year < 1 || year > lastYear || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    // The ranges are checked first because chrono's month and day hold only small numbers; ok()
    // then refuses days such as 29-02-2023.
    const chrono::year_month_day date = chrono::year{year} / month / day;
    if (!date.ok())
        return std::nullopt;
    return ofDayNumber((chrono::sys_days{date} - dayZero).count());
}

Date Date::ofDayNumber(long long number)
{
    Date date;
    date.dayNumber_ = number > 0 && number <= lastDayNumber ? static_cast<int>(number) : 0;
    return date;
}

std::optional<Date> Date::parseIso(std::string_view text)
{
    // Ten characters cover the date, so a time after it is dropped: "2026-12-26 09:05:00" gives
    // 26-12-2026.
    const auto parts = digitGroups(text.substr(0, 10), "-");
    return parts.size() == 3 ? of(number(parts[0]), number(parts[1]), number(parts[2])) : std::nullopt;
}

std::optional<Date> Date::parse(std::string_view text)
{
    const bool unseparated = isAllDigits(text) && (text.size() == 6 || text.size() == 8);
    const auto parts =
        unseparated ? std::vector{text.substr(0, 2), text.substr(2, 2), text.substr(4)} : digitGroups(text, "-/. ");
    if (parts.size() != 3)
        return std::nullopt;
    // Two digits mean this century: "261226" splits into 26, 12 and 26, and the year becomes 2026.
    // A year of one or three digits stays below 1900 and is refused.
    const int year = number(parts[2]) + (parts[2].size() == 2 ? 2000 : 0);
    return year < 1900 ? std::nullopt : of(year, number(parts[1]), number(parts[0]));
}

Date Date::today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday).value_or(Date{});
}

std::string Date::iso() const
{
    if (isEmpty())
        return {};
    const chrono::year_month_day date{dayZero + chrono::days{dayNumber_}};
    return padded(int{date.year()}, 4) + "-" + padded(unsigned{date.month()}, 2) + "-" +
           padded(unsigned{date.day()}, 2);
}

std::string Date::text() const
{
    const std::string date = iso();
    // Rearranges "2026-12-26" as "26", "-12-" and "2026", relying on the fixed width of iso(). For
    // an empty date, substr(8) would throw.
    return isEmpty() ? date : date.substr(8) + date.substr(4, 4) + date.substr(0, 4);
}

std::optional<Time> Time::of(int hour, int minute, int second)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    Time time;
    // 09:05:30 becomes (9 * 60 + 5) * 60 + 30 = 32730.
    time.seconds_ = (hour * 60 + minute) * 60 + second;
    return time;
}

std::optional<Time> Time::parse(std::string_view text)
{
    if (isAllDigits(text) && text.size() == 4)
        return of(number(text.substr(0, 2)), number(text.substr(2)));
    const auto parts = digitGroups(text.substr(0, text.find('.')), ":");
    if (parts.size() != 2 && parts.size() != 3)
        return std::nullopt;
    return of(number(parts[0]), number(parts[1]), parts.size() == 3 ? number(parts[2]) : 0);
}

Time Time::withoutSeconds() const
{
    Time time = *this;
    // Without this test an empty time would turn into midnight, as -1 % 60 is -1 and -1 - -1 is 0.
    if (!isEmpty())
        time.seconds_ -= seconds_ % 60;
    return time;
}

std::string Time::iso() const
{
    if (isEmpty())
        return {};
    return padded(seconds_ / 3600, 2) + ":" + padded(seconds_ / 60 % 60, 2) + ":" + padded(seconds_ % 60, 2);
}

std::string Time::text() const
{
    return iso().substr(0, 5);
}

std::strong_ordering operator<=>(const Date& a, const Date& b)
{
    return a.dayNumber() <=> b.dayNumber();
}

bool operator==(const Date& a, const Date& b)
{
    return a.dayNumber() == b.dayNumber();
}

std::strong_ordering operator<=>(const Time& a, const Time& b)
{
    return a.secondsSinceMidnight() <=> b.secondsSinceMidnight();
}

bool operator==(const Time& a, const Time& b)
{
    return a.secondsSinceMidnight() == b.secondsSinceMidnight();
}

} // namespace qarvo
