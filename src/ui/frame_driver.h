// The frame driver: the input rules, the layout of the window, the file writes, speech.
#pragma once

#include "app/dravelo_app.h"
#include "app/frame_input.h"
#include "speech/speech_output.h"
#include "ui/window_shell.h"

namespace dravelo {

enum class FrameEnd {
    completed,
    ended_early, // Escape left full-screen: nothing drawn, settings not written
};

// Runs one frame between the toolkit's new-frame and render calls; what the frame
// asks to hear goes to `speech` at its end, and a change of card stops what is heard.
FrameEnd run_frame(DraveloApp& app, const FrameInput& input, WindowShell& shell,
                   SpeechOutput& speech);

// Whether a widget holds keyboard focus now; read at the end of a frame for the next one.
bool widget_holds_keyboard_focus();

// The options side panel's width for a window `window_width` points wide.
float side_panel_width(float window_width);

} // namespace dravelo
