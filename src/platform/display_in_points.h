// The toolkit works in points; SDL measures the window in its own coordinates, which
// are pixels on X11, where programs scale themselves to the desktop.
#pragma once

#include <SDL.h>
#include <imgui.h>

namespace dravelo {

struct PointDisplay {
    ImVec2 size;              // points
    ImVec2 framebuffer_scale; // framebuffer pixels per point
};

// The display of a window `window` large in SDL's coordinates with a framebuffer of
// `drawable` pixels, at `desktop_scale` coordinates per point. An empty window (one
// minimised) has an empty display and a scale of 1.
PointDisplay point_display(ImVec2 window, ImVec2 drawable, float desktop_scale);

// Turns what the frame's start left in window coordinates (the display's size from
// the SDL backend, the pointer's position) into points; called right before the
// toolkit's new frame.
void express_in_points(ImGuiIO& io, SDL_Window* window, float desktop_scale);

} // namespace dravelo
