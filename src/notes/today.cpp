// UTC dates from the system clock.
#include "notes/today.h"

#include <cstdio>

namespace dravelo {

std::string today_string(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    const auto since_epoch = std::max(floor<seconds>(moment), sys_seconds{});
    const year_month_day date{floor<days>(since_epoch)};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string today_string() {
    return today_string(std::chrono::system_clock::now());
}

} // namespace dravelo
