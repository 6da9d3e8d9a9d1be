// Full pace only while something moves, so that an idle window costs next to nothing.
#include "app/pacing.h"

#include <algorithm>

#include "app/own_phrases.h"

namespace dravelo {

bool needs_full_pace(const DraveloApp& app, const PaceInput& input) {
    return app.settings.index != app.last_index ||
           input.frame_time - app.card_changed_at < card_fade_seconds || input.pointer_held ||
           input.text_focus || input.frame_time - input.last_input_time < recent_input_seconds;
}

FramePlan plan_next_frame(const DraveloApp& app, const PaceInput& input) {
    const bool busy = needs_full_pace(app, input);
    FramePlan plan{busy ? input.frame_time + input.display_period : never, !busy};
    // The timer does not run on the practice screen.
    if (app.settings.auto_scroll && !app.filtered.empty() && !practising(app)) {
        const double advance_at =
            app.last_auto_advance + static_cast<double>(app.settings.auto_scroll_interval);
        plan.next_frame_time =
            std::min(plan.next_frame_time, std::max(advance_at, input.frame_time));
    }
    // The undo of a deletion goes away when its time is up.
    if (app.deleted_phrase)
        plan.next_frame_time =
            std::min(plan.next_frame_time, app.deleted_phrase->deleted_at + undo_delete_seconds);
    return plan;
}

} // namespace dravelo
