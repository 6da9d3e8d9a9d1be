// Splitting a moment into its UTC calendar fields.
#include "text/utc_time.h"

namespace dravelo {

UtcTime utc_time(std::chrono::system_clock::time_point moment) {
    using namespace std::chrono;
    // Flooring to seconds, then days, rounds toward the past, so half a second before the epoch
    // gives 1969-12-31 23:59:59.
    const auto in_seconds = floor<seconds>(moment);
    const auto day = floor<days>(in_seconds);
    const year_month_day date{day};
    // The time of day is what remains after the day's midnight, from 0 to 86399 seconds.
    const hh_mm_ss time{in_seconds - day};
    return {static_cast<int>(date.year()),
            static_cast<unsigned>(date.month()),
            static_cast<unsigned>(date.day()),
            static_cast<unsigned>(time.hours().count()),
            static_cast<unsigned>(time.minutes().count()),
            static_cast<unsigned>(time.seconds().count())};
}

} // namespace dravelo
