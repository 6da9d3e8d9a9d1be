// Calendar dates and times in UTC, for the texts that carry them.
#pragma once

#include <chrono>

namespace dravelo {

struct UtcTime {
    int year;
    unsigned month, day; // 1-based
    unsigned hour, minute, second;
};

UtcTime utc_time(std::chrono::system_clock::time_point moment);

} // namespace dravelo
