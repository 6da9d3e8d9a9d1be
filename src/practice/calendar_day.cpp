// Calendar days as counts from 1970-01-01, through the proleptic Gregorian calendar
// of <chrono>.
#include "practice/calendar_day.h"

#include <ctime>

namespace dravelo {
namespace {

// The first and last days written, checked as days: <chrono>'s year holds only
// -32767..32767, so the year of a day far outside them would not be its own.
constexpr Day first_written = static_cast<Day>(
    std::chrono::sys_days(std::chrono::year(0) / 1 / 1).time_since_epoch().count());
constexpr Day last_written = static_cast<Day>(
    std::chrono::sys_days(std::chrono::year(9999) / 12 / 31).time_since_epoch().count());

// The value of `count` decimal digits at `text`, or -1 when one is not a digit.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

void append_digits(std::string& out, int value, int count) {
    char written[4];
    for (int i = count - 1; i >= 0; --i) {
        written[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(written, static_cast<std::size_t>(count));
}

Day day_of(std::chrono::year_month_day date) {
    return static_cast<Day>(std::chrono::sys_days(date).time_since_epoch().count());
}

} // namespace

std::string format_day(Day day) {
    if (day < first_written || day > last_written)
        return {};
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(day))};
    std::string out;
    out.reserve(10);
    append_digits(out, static_cast<int>(date.year()), 4);
    out += '-';
    append_digits(out, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    out += '-';
    append_digits(out, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    return out;
}

std::optional<Day> parse_day(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok())
        return std::nullopt;
    return day_of(date);
}

Day local_day(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (::localtime_r(&seconds, &local) == nullptr)
        return day_of(std::chrono::floor<std::chrono::days>(moment)); // UTC, failing the zone
    return day_of(
        std::chrono::year_month_day{std::chrono::year(local.tm_year + 1900),
                                    std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                    std::chrono::day(static_cast<unsigned>(local.tm_mday))});
}

} // namespace dravelo
