// The SDL window with its OpenGL context.
#pragma once

#include <string>

#include <SDL.h>

#include "platform/rgba_image.h"

namespace dravelo {

struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext gl_context = nullptr;
    float desktop_scale = 1; // SDL window coordinates per point
};

// Starts SDL video on X11 or Wayland only, never an off-screen driver.
bool start_video(std::string& error);

// Opens the main window (1200 × 800 points, at least 640 × 480, placed by the
// window manager) at the desktop's scale, with its icon, an OpenGL 3 context and
// vertical sync. Nothing on failure, with `error` set.
bool open_window(const RgbaImage& icon, Window& out, std::string& error);

void close_window(Window& window);

// Framebuffer pixels per point: the desktop's scale times the framebuffer's own.
float pixel_scale(const Window& window);

} // namespace dravelo
