// The X11 side of an SDL window, for the few requests SDL has no call for.
#pragma once

#include <optional>

#include <SDL.h>
#include <X11/Xlib.h>

namespace dravelo {

struct X11Window {
    Display* display = nullptr; // the connection SDL opened
    ::Window window = 0;
};

// Nothing when the window is on another window system.
std::optional<X11Window> x11_window(SDL_Window* window);

} // namespace dravelo
