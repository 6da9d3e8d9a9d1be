// When the next frame is due: the display's pace while anything moves, a slow
// steady pace otherwise, and never later than the next automatic advance.
#pragma once

#include "app/dravelo_app.h"

namespace dravelo {

inline constexpr double idle_frame_period = 0.1; // ten frames a second
inline constexpr double recent_input_seconds = 0.5;

struct PaceInput {
    double frame_time = 0;      // input clock at the start of the frame just drawn
    double last_input_time = -1e9;
    bool pointer_held = false;
    bool text_focus = false;    // a text field is being typed into
    double display_period = 1.0 / 60.0;
};

struct FramePlan {
    double next_frame_time = 0; // input clock
    bool wake_on_input = false; // an idle wait ends at once when input arrives
};

// Whether something on screen moves or may move, so frames follow at the display's pace.
bool needs_full_pace(const DraveloApp& app, const PaceInput& input);

FramePlan plan_next_frame(const DraveloApp& app, const PaceInput& input);

} // namespace dravelo
