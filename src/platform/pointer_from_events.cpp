// The pointer as the window's events have it, not as the screen-wide query caches it.
#include "platform/pointer_from_events.h"

#include <cfloat>

namespace dravelo {

void place_pointer_from_events(ImGuiIO& io, SDL_Window* window) {
    // While a button is held the backend has SDL capture the pointer: the window then
    // keeps it, with places past its edges, so a drag goes on outside.
    if (SDL_GetMouseFocus() != window) {
        io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
        return;
    }
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    io.MousePos = ImVec2(static_cast<float>(x), static_cast<float>(y));
}

} // namespace dravelo
