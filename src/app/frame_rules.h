// What a frame's input does to the state before anything is drawn: the keys, the
// drag gesture, the card-change time and the automatic advance.
#pragma once

#include "app/dravelo_app.h"
#include "app/frame_input.h"

namespace dravelo {

// A drag changes the card only beyond this many points either way.
inline constexpr float drag_threshold = 80;

// Escape in full-screen mode leaves it; true when it did, and the frame then ends at once.
bool escape_leaves_fullscreen(DraveloApp& app, const FrameInput& input);

// The arrow keys, S, P and the drag (unless a field is being typed in), then the
// card change and the automatic advance of the frame at `input.time`, and Read aloud.
void apply_frame_input(DraveloApp& app, const FrameInput& input);

} // namespace dravelo
