// Turning SDL events into the frame driver's input.
#pragma once

#include <SDL.h>

#include "app/frame_input.h"

namespace dravelo {

// Adds one event to the input of the coming frame.
void collect_event(const SDL_Event& event, FrameInput& input);

// Whether some pointer button is down now.
bool pointer_button_held();

} // namespace dravelo
