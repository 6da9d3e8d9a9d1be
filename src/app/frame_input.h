// What happened since the previous frame, as the frame driver needs it.
#pragma once

#include <filesystem>
#include <optional>

#include "practice/practice_record.h"

namespace dravelo {

// Logical keys pressed at least once in the frame (key repeats count as presses, but
// not for P).
struct KeysPressed {
    bool left = false;
    bool right = false;
    bool s = false;
    bool escape = false;
    bool p = false;     // listen to the card's phrase
    bool space = false; // practice: show the answer
    bool enter = false; // the import preview: add
    int digit = 0;      // practice: the last of 1 to 4 pressed, 0 for none
};

struct FrameInput {
    double time = 0; // input clock in seconds, near 0 at start-up, never decreasing
    Day today = 0;   // the local calendar day, for practice
    KeysPressed keys;
    bool pointer_held = false;     // some pointer button is down
    bool pointer_released = false; // some pointer button went up in this frame
    float pointer_dx = 0;          // horizontal pointer movement since the previous frame, points
    bool widget_had_focus = false; // a widget held keyboard focus when the previous frame ended
    std::optional<std::filesystem::path> dropped_file; // the last one dropped on the window
};

} // namespace dravelo
