// Leaves the main window's position to the window manager.
#pragma once

#include <SDL.h>

namespace dravelo {

// Withdraws any claim to a position from a window not yet shown; nothing on
// window systems other than X11.
void leave_placement_to_window_manager(SDL_Window* window);

} // namespace dravelo
