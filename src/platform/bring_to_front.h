// Bringing the window to the front when a second start asks for it.
#pragma once

#include <SDL.h>

namespace dravelo {

// An event of the program's own.
inline constexpr Uint32 bring_to_front_event = SDL_USEREVENT;

// Queues the request for the event loop, waking it; safe from any thread. False when
// the queue does not take it.
bool request_bring_to_front();

// Restores the window if minimised and raises it above the others.
void bring_to_front(SDL_Window* window);

} // namespace dravelo
