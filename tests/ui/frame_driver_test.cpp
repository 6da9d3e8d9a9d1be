// The frame driver's rules, through real ImGui frames without a window.
#include <gtest/gtest.h>

#include <imgui_internal.h>

#include "app/factory.h"
#include "app/selection.h"
#include "settings/settings_reader.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"
#include "ui/harness.h"

namespace dravelo {
namespace {

using testing::entry;
using testing::Harness;
using testing::TempDir;

// Five cards, so indices run 0 to 4 and wrapping lands on 0 or 4.
std::vector<Expression> five_cards() {
    return {entry("uno"), entry("dos"), entry("tres"), entry("cuatro"), entry("cinco")};
}

class FrameDriver : public ::testing::Test {
  protected:
    TempDir dir;
    Harness harness;
    // Members are built in declaration order, so dir exists before create_app uses its path.
    DraveloApp app = create_app(five_cards(), dir.path);

    std::size_t settings_writes() const { return writes_; }
    // One frame; a write shows as the file appearing again after its removal.
    FrameEnd frame(FrameInput input = {}) {
        std::filesystem::remove(dir / "settings.json");
        const FrameEnd end = harness.frame(app, input);
        // A frame counts as one write however many times it wrote.
        if (std::filesystem::exists(dir / "settings.json"))
            ++writes_;
        return end;
    }

  private:
    std::size_t writes_ = 0;
};

FrameInput keys(bool left, bool right, bool s, bool escape = false) {
    FrameInput input;
    // The braces fill the key fields in declaration order: left, right, s, escape.
    input.keys = {left, right, s, escape};
    return input;
}

TEST_F(FrameDriver, KeysMoveOncePerFrameAndAddUpInOrder) {
    struct Case {
        const char* name;
        std::size_t start;
        FrameInput input;
        std::size_t expected;
    } cases[] = {
        {"right", 0, keys(false, true, false), 1},
        {"right on the last card wraps", 4, keys(false, true, false), 0},
        {"left on the first card wraps", 0, keys(true, false, false), 4},
        {"left and right together", 2, keys(true, true, false), 2},
        {"shuffle with an arrow ends at 0", 2, keys(false, true, true), 0},
        {"escape outside full-screen does nothing", 3, keys(false, false, false, true), 3},
    };
    // All cases share one app; each sets its own start index first.
    for (const Case& c : cases) {
        app.settings.index = c.start;
        // Each of these keys, escape outside full-screen included, lets the frame finish normally.
        EXPECT_EQ(frame(c.input), FrameEnd::completed) << c.name;
        EXPECT_EQ(app.settings.index, c.expected) << c.name;
    }
}

TEST_F(FrameDriver, KeyboardFocusKeepsKeysAndDragsFromTheCards) {
    // With a widget holding the keyboard, the left, right and s keys of this frame leave the index
    // at 0.
    harness.pretend_focus(true);
    frame(keys(true, true, true));
    EXPECT_EQ(app.settings.index, 0u);

    // A drag of 300 would pass the threshold, yet under focus its release only clears the
    // distance.
    app.drag_distance = 300;
    FrameInput release;
    release.pointer_released = true;
    harness.pretend_focus(true);
    frame(release);
    EXPECT_EQ(app.settings.index, 0u);
    EXPECT_EQ(app.drag_distance, 0);
}

TEST_F(FrameDriver, DragChangesTheCardOnlyBeyondTheThreshold) {
    struct Case {
        const char* name;
        float movement;
        std::size_t expected;
    } cases[] = {{"100 to the left: next", -100, 3},
                 {"exactly 80: nothing", -80, 2},
                 {"exactly 80 right: nothing", 80, 2},
                 {"100 to the right: previous", 100, 1}};
    for (const Case& c : cases) {
        app.settings.index = 2;
        // The movement arrives over several frames while the button is held.
        for (int step = 0; step < 4; ++step) {
            FrameInput held;
            held.pointer_held = true;
            // The 100 arrives as four steps of 25 while held.
            held.pointer_dx = c.movement / 4;
            frame(held);
        }
        EXPECT_EQ(app.settings.index, 2u) << c.name << ": nothing before the release";
        FrameInput release;
        release.pointer_released = true;
        frame(release);
        EXPECT_EQ(app.settings.index, c.expected) << c.name;
        EXPECT_EQ(app.drag_distance, 0) << c.name;
    }
    FrameInput idle_movement;
    // Movement counts toward a drag only while the pointer is held.
    idle_movement.pointer_dx = -500; // moving without a button held is no drag
    frame(idle_movement);
    EXPECT_EQ(app.drag_distance, 0);
}

TEST_F(FrameDriver, CardChangeTimeFollowsTheIndex) {
    frame(keys(false, true, false));
    EXPECT_EQ(app.card_changed_at, harness.time);
    const double changed = harness.time;
    frame();
    EXPECT_EQ(app.card_changed_at, changed) << "no change, no new time";
    // Setting last_index too keeps this direct change from counting as a card change in the next
    // frame.
    app.settings.index = 0;
    app.last_index = 0;
    // Shuffling moves the index to 0, where it already is, so no change time is set.
    frame(keys(false, false, true)); // a shuffle at index 0 keeps the index
    EXPECT_EQ(app.card_changed_at, changed);
}

TEST_F(FrameDriver, AutomaticAdvanceRunsOnTheInputClock) {
    app.settings.auto_scroll = true;
    app.settings.auto_scroll_interval = 10;
    app.last_auto_advance = harness.time;
    // Frames of 2.5 s against an interval of 10: the step comes at the fourth frame, counted from
    // last_auto_advance.
    harness.frame_seconds = 2.5;
    frame();                         // +2.5
    frame(keys(false, true, false)); // +5.0: a hand move does not restart the timer
    EXPECT_EQ(app.settings.index, 1u);
    frame(); // +7.5
    EXPECT_EQ(app.settings.index, 1u);
    frame(); // +10.0: the automatic step
    EXPECT_EQ(app.settings.index, 2u);
    // The next interval counts from this frame's time.
    EXPECT_EQ(app.last_auto_advance, harness.time);
    EXPECT_EQ(app.card_changed_at, harness.time) << "its fade starts in the frame of the step";
}

TEST_F(FrameDriver, AutomaticAdvanceWaitsOnAnEmptySelection) {
    app.settings.auto_scroll = true;
    app.settings.auto_scroll_interval = 5;
    app.settings.active_levels.clear();
    // No active levels leaves the selection empty; even 30 seconds, six intervals, make no step
    // and leave the timer untouched.
    apply_filter(app);
    const double before = app.last_auto_advance;
    harness.frame_seconds = 30;
    frame();
    EXPECT_EQ(app.last_auto_advance, before);
    EXPECT_EQ(app.settings.index, 0u);
}

// A note typed over several intervals stays whole on one card; the interval starts
// again when the field lets go.
TEST_F(FrameDriver, AutomaticAdvanceWaitsWhileAFieldIsTypedIn) {
    app.settings.auto_scroll = true;
    app.settings.auto_scroll_interval = 5;
    // One frame first, so the timer starts from the current clock.
    frame();
    app.last_auto_advance = harness.time;
    harness.frame_seconds = 0.5;
    harness.click(app, "note_editor");
    const std::string words[] = {"uno ",   "dos ",  "tres ",  "cuatro ", "cinco ", "seis ",
                                 "siete ", "ocho ", "nueve ", "diez ",   "once ",  "doce"};
    std::string typed;
    // Two frames of 0.5 s per word: 12 seconds of typing, past two 5-second intervals.
    for (const std::string& word : words) { // a word a second, over two intervals and more
        ImGui::GetIO().AddInputCharactersUTF8(word.c_str());
        typed += word;
        frame();
        frame();
    }
    EXPECT_EQ(app.settings.index, 0u);
    // The whole text stays on the first card's note, keyed by its entry.
    EXPECT_EQ(app.notes, (Notes{{"uno", typed}}));

    // A click beside the editor lets it go.
    ImGuiIO& io = ImGui::GetIO();
    const ImVec2 phrase = harness.shell.rect("card_phrase").Min;
    // Four pixels above and to the left of the phrase's corner, outside the editor.
    io.MousePos = ImVec2(phrase.x - 4, phrase.y - 4);
    io.MouseDown[0] = true;
    frame();
    io.MouseDown[0] = false;
    frame();
    // If the field still held focus, the timing below would prove nothing.
    ASSERT_FALSE(widget_holds_keyboard_focus());
    const double let_go = harness.time;
    harness.frame_seconds = 1;
    // One-second frames stop with the clock between 3.5 and 4.5 s after the let-go; the 2-second
    // frame then passes 5.
    while (harness.time + harness.frame_seconds < let_go + 4.5)
        frame();
    EXPECT_EQ(app.settings.index, 0u) << "no step within the interval after the field let go";
    harness.frame_seconds = 2;
    frame();
    EXPECT_EQ(app.settings.index, 1u);
}

TEST(FrameDriverStart, AutomaticAdvanceDoesNotStepAtStartUp) {
    TempDir saved;
    testing::write_text(
        saved / "settings.json",
        R"({"ui_language": "English", "show_transcription": true, "show_translation": true,
                            "active_levels": ["A1"], "auto_scroll": true, "auto_scroll_interval": 5, "index": 2})");
    DraveloApp restored = create_app(five_cards(), saved.path);
    Harness fresh;
    // The restored settings have automatic advance on and index 2; the first frame at clock 0 must
    // keep 2.
    fresh.time = 0; // the input clock starts near 0 with the program
    fresh.frame(restored);
    EXPECT_EQ(restored.settings.index, 2u);
}

TEST_F(FrameDriver, EscapeLeavesFullScreenAndEndsTheFrameAtOnce) {
    frame();
    app.fullscreen = true;
    app.settings.index = 3; // a change made before the early end is saved a frame later
    // Escape in full-screen ends the frame early: full-screen is off, one request for false
    // reaches the shell, and the arrow is ignored.
    EXPECT_EQ(frame(keys(false, true, false, true)), FrameEnd::ended_early);
    EXPECT_FALSE(app.fullscreen);
    EXPECT_EQ(harness.shell.fullscreen_requests, std::vector<bool>{false});
    EXPECT_EQ(app.settings.index, 3u) << "the arrow of that frame is not handled";
    // The file was removed before the frame and nothing was written in it.
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json"));
    frame();
    EXPECT_EQ(parse_settings(testing::read_text(dir / "settings.json"))->index, 3u);
}

TEST_F(FrameDriver, SettingsAreWrittenOncePerChange) {
    frame();
    // The first frame writes even with nothing changed.
    EXPECT_EQ(settings_writes(), 1u) << "the first frame always writes";
    frame();
    frame();
    EXPECT_EQ(settings_writes(), 1u);
    frame(keys(false, true, false));
    EXPECT_EQ(settings_writes(), 2u);
    app.settings.show_translation = false;
    frame();
    EXPECT_EQ(settings_writes(), 3u);
    // The search text is not among the saved settings, so changing it writes nothing.
    app.search_text = "uno"; // not remembered
    frame();
    EXPECT_EQ(settings_writes(), 3u);
}

TEST_F(FrameDriver, PanelsHaveTheirWidths) {
    frame();
    const ImGuiWindow* options = ImGui::FindWindowByName("options");
    const ImGuiWindow* central = ImGui::FindWindowByName("central");
    ASSERT_NE(options, nullptr);
    ASSERT_NE(central, nullptr);
    // In a 1200-wide window the options panel takes 240 and the central panel the remaining 960.
    EXPECT_EQ(options->Size.x, 240);
    EXPECT_EQ(central->Pos.x, 240);
    EXPECT_EQ(central->Size.x, 960);
    struct Case {
        float window, panel;
    } widths[] = {{1200, 240}, {640, 240}, {300, 240}, {200, 160}, {100, 80}};
    for (const Case& c : widths)
        EXPECT_EQ(side_panel_width(c.window), c.panel) << c.window;
}

} // namespace
} // namespace dravelo
