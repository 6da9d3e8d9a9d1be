// When the next frame is due: the display's pace while anything moves; otherwise
// only when input arrives or the automatic advance is due, so an idle window sleeps.
#pragma once

#include <limits>

#include "app/dravelo_app.h"

namespace dravelo {

inline constexpr double recent_input_seconds = 0.5;
inline constexpr double never = std::numeric_limits<double>::infinity();

struct PaceInput {
    double frame_time = 0; // input clock at the start of the frame just drawn
    double last_input_time = -1e9;
    bool pointer_held = false;
    bool text_focus = false; // a text field is being typed into
    double display_period = 1.0 / 60.0;
};

struct FramePlan {
    double next_frame_time = 0; // input clock; `never` when only input brings the next frame
    bool wake_on_input = false; // an idle wait ends at once when input arrives
};

// Whether something on screen moves or may move, so frames follow at the display's pace.
bool needs_full_pace(const DraveloApp& app, const PaceInput& input);

FramePlan plan_next_frame(const DraveloApp& app, const PaceInput& input);

} // namespace dravelo
