// Handing key and text events to a toolkit that reads key states once a frame.
//
// The toolkit sees each key as up or down once per frame, and a text field acts on
// one key press per frame, after the frame's typed text. So that no tap is lost and
// nothing is applied out of order, events that would not be seen as they happened
// wait for a later frame:
// - a key that already went down or up in this frame waits with its later events;
// - a press of an editing key (Backspace, an arrow, Enter...) waits if another one
//   was handed over in this frame, and text waits behind one;
// - behind a waiting press or text, every later key and text event waits too;
// - after a mouse button's release, which acts in the frame it arrives in, keys and
//   text wait for the frame that shows what the click did.
// A key repeat never waits: the toolkit repeats keys by itself.
#pragma once

#include <vector>

#include <SDL_events.h>

namespace dravelo {

struct KeyHoldBack {
    std::vector<SDL_Event> held;       // events for a later frame, oldest first
    std::vector<SDL_Scancode> changed; // keys the toolkit saw go down or up in this frame
    bool editing_pressed = false;      // an editing key's press among them
    bool clicked = false;              // a mouse button went up in this frame
};

// Begins a frame: the held events that the toolkit gets now, oldest first. The
// others stay held.
std::vector<SDL_Event> start_frame(KeyHoldBack& hold);

// Whether the toolkit gets a newly arrived event in this frame; if not, `hold`
// keeps it for a later frame (or drops it, if it repeats a key still held back).
bool hand_over_now(KeyHoldBack& hold, const SDL_Event& event);

// Whether events are waiting for a later frame.
bool holds_events(const KeyHoldBack& hold);

} // namespace dravelo
