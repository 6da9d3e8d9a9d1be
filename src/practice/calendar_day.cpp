// Local calendar days and their "YYYY-MM-DD" form.
#include "practice/calendar_day.h"

#include <cstdio>
#include <ctime>

namespace dravelo {
namespace {

// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar
// (month 1-12, day 1-31), counted in eras of 400 years, which all have 146,097 days.
Day days_from_civil(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0; // the year starts in March
    const int era = (year >= 0 ? year : year - 399) / 400;
    const int year_of_era = year - era * 400;                                         // 0 to 399
    const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1; // 0 to 365
    const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146'097 + day_of_era - 719'468; // 719,468: from 0000-03-01 to 1970-01-01
}

// The date of a day counted from 1970-01-01; the inverse of days_from_civil.
struct CivilDate {
    int year, month, day;
};
// Any Day has a date: the arithmetic is done in 64 bits.
CivilDate civil_from_days(Day days) {
    const long long shifted = days + 719'468LL;
    const long long era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
    const int day_of_era = static_cast<int>(shifted - era * 146'097); // 0 to 146,096
    const int year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36'524 - day_of_era / 146'096) / 365;
    const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int month_from_march = (5 * day_of_year + 2) / 153; // 0 to 11
    const int day = day_of_year - (153 * month_from_march + 2) / 5 + 1;
    const int month = month_from_march < 10 ? month_from_march + 3 : month_from_march - 9;
    return {static_cast<int>(year_of_era + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

bool is_leap_year(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int days_in_month(int year, int month) {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && is_leap_year(year) ? 29 : lengths[month - 1];
}

// The number written by `count` digits at `at`; -1 when any of them is not a digit.
int digits(std::string_view text, std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string format_day(Day day) {
    const CivilDate date = civil_from_days(day);
    if (date.year < 0 || date.year > 9999)
        return {};
    char text[40]; // room for any int, which the compiler cannot rule out
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::optional<Day> parse_day(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const int year = digits(text, 0, 4);
    const int month = digits(text, 5, 2);
    const int day = digits(text, 8, 2);
    if (year < 0 || month < 1 || month > 12 || day < 1 || day > days_in_month(year, month))
        return std::nullopt;
    return days_from_civil(year, month, day);
}

Day local_day(std::chrono::system_clock::time_point moment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return 0; // only for moments tens of billions of years away
    return days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace dravelo
