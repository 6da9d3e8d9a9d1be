// Frame pacing: full pace while anything moves, no frame at all otherwise until input or
// the automatic advance.
#include <gtest/gtest.h>

#include "app/pacing.h"
#include "app/selection.h"
#include "support/fixtures.h"

namespace dravelo {
namespace {

TEST(Pacing, FullPaceWhileAnythingMoves) {
    DraveloApp app;
    app.card_changed_at = 100;
    struct Case {
        const char* name;
        PaceInput input;
        bool busy;
    } cases[] = {
        {"idle", {.frame_time = 101}, false},
        {"card fading in", {.frame_time = 100.1}, true},
        {"fade just over", {.frame_time = 100.18}, false},
        {"pointer held", {.frame_time = 101, .pointer_held = true}, true},
        {"typing", {.frame_time = 101, .text_focus = true}, true},
        {"input just now", {.frame_time = 101, .last_input_time = 100.6}, true},
        {"input a while ago", {.frame_time = 101, .last_input_time = 100.4}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(needs_full_pace(app, c.input), c.busy) << c.name;
        const FramePlan plan = plan_next_frame(app, c.input);
        EXPECT_DOUBLE_EQ(plan.next_frame_time, c.busy ? c.input.frame_time + 1.0 / 60 : never)
            << c.name;
        EXPECT_EQ(plan.wake_on_input, !c.busy) << c.name;
    }

    // A control moved the card after the driver looked: its fade starts next frame,
    // which must come at once, not an idle period later.
    app.settings.index = 1;
    EXPECT_TRUE(needs_full_pace(app, {.frame_time = 101})) << "change not yet noticed";
}

TEST(Pacing, TheAutomaticAdvanceIsNeverLate) {
    DraveloApp app;
    app.catalog = {testing::entry("uno"), testing::entry("dos")};
    apply_filter(app);
    app.settings.auto_scroll = true;
    app.settings.auto_scroll_interval = 10;
    app.last_auto_advance = 50;
    struct Case {
        double frame_time, next;
    } cases[] = {{55, 60}, {59.95, 60}, {60, 60}, {61, 61}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(plan_next_frame(app, {.frame_time = c.frame_time}).next_frame_time, c.next)
            << c.frame_time;

    app.settings.active_levels.clear();
    apply_filter(app); // nothing to advance through
    EXPECT_EQ(plan_next_frame(app, {.frame_time = 59.95}).next_frame_time, never);
}

} // namespace
} // namespace dravelo
