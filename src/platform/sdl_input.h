// Turning SDL events into the frame driver's input and the toolkit's.
#pragma once

#include <SDL.h>

#include "app/frame_input.h"
#include "platform/key_hold_back.h"

namespace dravelo {

// Adds one event to the input of the coming frame; pointer movements, in SDL's window
// coordinates, become points at `desktop_scale` coordinates per point.
void collect_event(const SDL_Event& event, float desktop_scale, FrameInput& input);

// What one frame's events ask of the event loop, besides the frame input.
struct PolledEvents {
    bool quit = false;           // the window is closing, or SIGTERM arrived
    bool input = false;          // input arrived, or some still waits to reach the toolkit
    bool must_draw = false;      // the window's content must be drawn again even if unchanged
    bool bring_to_front = false; // a second start asked for the window
};

// Takes every event SDL has waiting, stopping at a quit. The frame driver's input
// is collected from each event as it arrives; the toolkit gets them through
// `hold`, which may keep key and text events for a later frame.
PolledEvents poll_frame_events(KeyHoldBack& hold, float desktop_scale, FrameInput& input);

// Whether some pointer button is down now.
bool pointer_button_held();

} // namespace dravelo
