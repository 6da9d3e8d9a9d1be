// Sleeping between frames without spinning a core, waking for input when idle.
#include "platform/frame_pacing.h"

#include <cmath>
#include <thread>

namespace dravelo {

double InputClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double display_period(SDL_Window* window) {
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 &&
        mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60.0;
}

void wait_for_frame(const FramePlan& plan, const InputClock& clock) {
    for (;;) {
        const double remaining = plan.next_frame_time - clock.now();
        if (remaining <= 0)
            return;
        if (!plan.wake_on_input) {
            // At full pace a swap that waited for the display leaves nothing to wait
            // for; where vertical sync does not hold (Xvfb, some compositors) this does.
            std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
            continue;
        }
        // Whole milliseconds, rounded up so the frame is never early; a wait
        // longer than a day is as good as none.
        const int milliseconds =
            remaining > 86400 ? -1 : static_cast<int>(std::ceil(remaining * 1000.0));
        if (SDL_WaitEventTimeout(nullptr, milliseconds) == 1)
            return; // input is waiting
    }
}

} // namespace dravelo
