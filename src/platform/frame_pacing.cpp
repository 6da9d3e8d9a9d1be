// A steady frame clock.
#include "platform/frame_pacing.h"

#include <thread>

namespace dravelo {

FramePacer make_pacer(int refresh_hz) {
    const int hz = refresh_hz > 0 ? refresh_hz : 60;
    return {std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::seconds(1)) / hz,
            std::chrono::steady_clock::now()};
}

void wait_for_next_frame(FramePacer& pacer) {
    const auto now = std::chrono::steady_clock::now();
    if (pacer.next_frame > now)
        std::this_thread::sleep_until(pacer.next_frame);
    // A late frame starts the count afresh instead of rushing to catch up.
    pacer.next_frame = std::max(pacer.next_frame, now) + pacer.period;
}

} // namespace dravelo
