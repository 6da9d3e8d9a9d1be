// Waking the event loop when a file written on another thread is done, so that the
// write's outcome shows at once rather than at the next input.
#pragma once

#include <SDL.h>

namespace dravelo {

// An event of the program's own.
inline constexpr Uint32 file_written_event = SDL_USEREVENT + 2;

// Queues the event for the event loop, waking it; safe from any thread.
void tell_file_written();

} // namespace dravelo
