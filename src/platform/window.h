// The SDL window with its OpenGL context.
#pragma once

#include <string>

#include <SDL.h>

#include "platform/window_icon.h"

namespace dravelo {

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl_context = nullptr;
    float desktop_scale = 1; // SDL window coordinates per point
};

// Starts SDL video on X11 or Wayland only, never an off-screen driver.
bool start_video(std::string& error);

// Creates the main window, hidden, at 1200 × 800 points and at least 640 × 480 at the
// desktop's scale. Nothing on failure, with `error` set.
bool create_window(Window& out, std::string& error);

// Gives the window its icon, leaves its placement to the window manager, shows it and
// makes its OpenGL 3 context with vertical sync. On failure the window is closed and
// `error` set.
bool show_window(const WindowIcon& icon, Window& window, std::string& error);

void close_window(Window& window);

// Framebuffer pixels per point: the desktop's scale times the framebuffer's own.
float pixel_scale(const Window& window);

} // namespace dravelo
