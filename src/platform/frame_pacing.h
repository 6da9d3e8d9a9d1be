// Keeping frames at the display's pace where vertical sync does not.
#pragma once

#include <chrono>

namespace dravelo {

struct FramePacer {
    std::chrono::steady_clock::duration period;
    std::chrono::steady_clock::time_point next_frame{};
};

// A pacer for a display refreshing `refresh_hz` times a second (60 when unknown).
FramePacer make_pacer(int refresh_hz);

// Waits until the next frame is due. A swap that already waited for the display
// leaves nothing to wait for; one that did not (Xvfb, some compositors) is held
// back here, so an idle window does not spin a core.
void wait_for_next_frame(FramePacer& pacer);

} // namespace dravelo
