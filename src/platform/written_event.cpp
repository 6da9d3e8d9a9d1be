// The writer's thread tells the event loop through SDL's queue.
#include "platform/written_event.h"

namespace dravelo {

void tell_file_written() {
    SDL_Event event{};
    event.type = file_written_event;
    SDL_PushEvent(&event); // a full queue wakes the loop all the same
}

} // namespace dravelo
