// Today's date for the export's file name and date line.
#pragma once

#include <chrono>
#include <string>

namespace dravelo {

// The UTC date of `moment` as YYYY-MM-DD; a moment before 1970 counts as 1970-01-01.
std::string today_string(std::chrono::system_clock::time_point moment);

// The same for the current system clock.
std::string today_string();

} // namespace dravelo
