// UTC dates from the system clock.
#include "notes/today.h"

#include <algorithm>
#include <cstdio>

#include "text/utc_time.h"

namespace dravelo {

std::string today_string(std::chrono::system_clock::time_point moment) {
    // std::max against the zero time point clamps earlier moments to the epoch, so utc_time never
    // receives a negative time.
    const UtcTime t = utc_time(std::max(moment, std::chrono::system_clock::time_point{}));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", t.year, t.month, t.day);
    return text;
}

std::string today_string() {
    return today_string(std::chrono::system_clock::now());
}

} // namespace dravelo
