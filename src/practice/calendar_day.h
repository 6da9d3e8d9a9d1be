// Local calendar days, as practice counts them, and their "YYYY-MM-DD" form.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "practice/practice_record.h"

namespace dravelo {

// "2026-12-15" for the day; years outside 0000-9999 are not written.
std::string format_day(Day day);

// The day written exactly as "YYYY-MM-DD" with a real month and day; nothing otherwise.
std::optional<Day> parse_day(std::string_view text);

// The local calendar day of `moment`, in the time zone of the machine.
Day local_day(std::chrono::system_clock::time_point moment);

} // namespace dravelo
