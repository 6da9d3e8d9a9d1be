// Where this process finds the desktop scale: its environment and the X server.
#pragma once

#include <SDL.h>

#include "scale/desktop_scale.h"

namespace dravelo {

// The sources for a window. GDK_SCALE and the X resources are X11 desktop settings, read
// for a window on X11 only: other window systems scale their windows themselves, which
// shows in the framebuffer's size. Without a window (nullptr), what the environment says.
ScaleSources read_scale_sources(SDL_Window* window);

} // namespace dravelo
