// Logical keys and pointer gestures from SDL events.
#include "platform/sdl_input.h"

namespace dravelo {

void collect_event(const SDL_Event& event, FrameInput& input) {
    switch (event.type) {
    case SDL_KEYDOWN:
        // Logical keys, whatever the modifiers; key repeats arrive as further presses.
        switch (event.key.keysym.sym) {
        case SDLK_LEFT: input.keys.left = true; break;
        case SDLK_RIGHT: input.keys.right = true; break;
        case SDLK_s: input.keys.s = true; break;
        case SDLK_ESCAPE: input.keys.escape = true; break;
        default: break;
        }
        break;
    case SDL_MOUSEMOTION:
        input.pointer_dx += static_cast<float>(event.motion.xrel);
        break;
    case SDL_MOUSEBUTTONUP:
        input.pointer_released = true;
        break;
    default:
        break;
    }
}

bool pointer_button_held() {
    return SDL_GetMouseState(nullptr, nullptr) != 0;
}

} // namespace dravelo
