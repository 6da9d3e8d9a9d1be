// Waiting for the moment the next frame is due.
#pragma once

#include <chrono>

#include <SDL.h>

#include "app/pacing.h"

namespace dravelo {

// The input clock: seconds since the program started.
struct InputClock {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double now() const;
};

// Seconds between frames at the display's refresh rate (60 Hz when unknown).
double display_period(SDL_Window* window);

// Waits until `plan.next_frame_time`, without end when it is `never`; an idle wait
// ends early when input arrives.
void wait_for_frame(const FramePlan& plan, const InputClock& clock);

} // namespace dravelo
