#include "platform/bring_to_front.h"

namespace dravelo {

bool request_bring_to_front() {
    SDL_Event event{};
    event.type = bring_to_front_event;
    return SDL_PushEvent(&event) == 1;
}

void bring_to_front(SDL_Window* window) {
    // Restoring is only for a minimised window: a maximised one would lose its size.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)
        SDL_RestoreWindow(window);
    SDL_RaiseWindow(window);
}

} // namespace dravelo
