// Telling whether a frame would put the same pixels on screen as the last one drawn.
#pragma once

#include <vector>

#include <imgui.h>

namespace dravelo {

// Keeps the bytes of the last frame's draw lists. An idle window draws the same
// lists ten times a second; rendering them again with a software renderer costs
// far more than comparing them.
struct DrawDataSnapshot {
    std::vector<char> bytes;
    std::vector<char> scratch;
    bool valid = false;
};

// True when `data` equals the snapshot; the snapshot then holds `data` either way.
bool same_as_last_frame(DrawDataSnapshot& snapshot, const ImDrawData& data);

} // namespace dravelo
