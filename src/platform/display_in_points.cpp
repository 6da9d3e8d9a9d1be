// Points from SDL's window coordinates, for the display and the pointer.
#include "platform/display_in_points.h"

#include <cfloat>
#include <cmath>

namespace dravelo {

// The SDL backend of later toolkit versions queues pointer positions as events arrive,
// past the reach of express_in_points; there they must be turned into points as queued.
static_assert(IMGUI_VERSION_NUM < 18700, "pointer positions reach the toolkit another way");

namespace {

float framebuffer_scale(float points, float pixels) {
    if (points <= 0 || pixels <= 0)
        return 1;
    float scale = pixels / points;
    // The OpenGL backend sizes its viewport to points × scale cut to a whole number; a
    // scale one rounding too small would leave the framebuffer's last pixel row unused.
    while (static_cast<float>(static_cast<int>(points * scale)) < pixels)
        scale = std::nextafter(scale, FLT_MAX);
    return scale;
}

} // namespace

PointDisplay point_display(ImVec2 window, ImVec2 drawable, float desktop_scale) {
    const ImVec2 size(window.x / desktop_scale, window.y / desktop_scale);
    return {size,
            ImVec2(framebuffer_scale(size.x, drawable.x), framebuffer_scale(size.y, drawable.y))};
}

void express_in_points(ImGuiIO& io, SDL_Window* window, float desktop_scale) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    // The backend's display size is the window's, or empty while it is minimised.
    const PointDisplay display =
        point_display(io.DisplaySize, ImVec2(static_cast<float>(width), static_cast<float>(height)),
                      desktop_scale);
    io.DisplaySize = display.size;
    io.DisplayFramebufferScale = display.framebuffer_scale;
    // The pointer's place came from the window's events, in window coordinates.
    if (ImGui::IsMousePosValid(&io.MousePos))
        io.MousePos = ImVec2(io.MousePos.x / desktop_scale, io.MousePos.y / desktop_scale);
}

} // namespace dravelo
