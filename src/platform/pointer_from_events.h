// The pointer's place for the toolkit, from the window's own pointer events.
#pragma once

#include <SDL.h>
#include <imgui.h>

namespace dravelo {

// Puts in `io` the pointer's place in `window`'s coordinates as its pointer events
// left it, or no place while the pointer is elsewhere; called right after the SDL
// backend's new frame. On X11 the backend reads the place on the whole screen, which
// SDL renews only on raw device events: a pointer moved without them (a warp, a
// synthetic or remote pointer) kept its old place until a button was pressed.
void place_pointer_from_events(ImGuiIO& io, SDL_Window* window);

} // namespace dravelo
