// The speaker buttons beside the card's phrase and its example sentences.
#pragma once

#include <string_view>

#include <imgui.h>

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

struct SpeakerButtonSize {
    float side;    // the square button
    float picture; // the speaker within it
};

inline constexpr SpeakerButtonSize phrase_speaker{36, 20};
inline constexpr SpeakerButtonSize example_speaker{26, 14};
// Between a text and its speaker button.
inline constexpr float speaker_gap = 10;

struct SpeakerButton {
    std::string_view id;
    SpeakerButtonSize size;
    std::string_view text;    // what a click asks to hear
    std::string_view tooltip; // while the pointer rests on it
};

// The width a text keeps free on its right for its speaker button.
inline constexpr float room_for_speaker(SpeakerButtonSize size) {
    return speaker_gap + size.side;
}

// The button, `speaker_gap` right of `line_end`, centred on a line `line_height`
// high whose top is at `line_end.y`; the cursor stays where it was. When speech
// cannot work it is dimmed, does nothing, and its tooltip says why.
void draw_speaker_beside(DraveloApp& app, WindowShell& shell, const SpeakerButton& speaker,
                         ImVec2 line_end, float line_height);

} // namespace dravelo
