// Changing the card while the program runs: whatever moves it, the new card is never
// seen before its fade starts, and a note being typed keeps its keyboard focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "app/selection.h"
#include "ui/screen.h"

namespace dravelo {
namespace {

using testing::DrawnGlyph;
using testing::Screen;

constexpr float phrase_size = 52;

struct ShownPhrase {
    std::string text;   // the phrase's visible glyphs, without spaces
    unsigned alpha = 0; // the highest alpha among them
};

ShownPhrase shown_phrase() {
    ShownPhrase shown;
    std::vector<DrawnGlyph> glyphs = testing::drawn_glyphs();
    std::erase_if(glyphs, [](const DrawnGlyph& g) {
        return std::abs(g.size - phrase_size) > 0.5f || testing::alpha_of(g.color) == 0;
    });
    shown.text = testing::text_of(glyphs);
    for (const DrawnGlyph& g : glyphs)
        shown.alpha = std::max(shown.alpha, testing::alpha_of(g.color));
    return shown;
}

TEST(CardChange, NoCauseShowsTheNewCardBeforeItsFadeStarts) {
    struct Case {
        const char* name;
        double frame_seconds; // 0.1: the idle pace
        std::function<void(Screen&)> change;
    } cases[] = {
        {"automatic step at the idle pace", 0.1,
         [](Screen& s) {
             s.app.settings.auto_scroll = true;
             s.app.settings.auto_scroll_interval = 5;
             s.app.last_auto_advance = s.harness.time;
             for (int i = 0; i < 100 && s.app.settings.index == 2; ++i)
                 s.frame();
         }},
        {"arrow key", 1.0 / 60,
         [](Screen& s) {
             FrameInput right;
             right.keys.right = true;
             s.frame(right);
         }},
        // Drawn before the card in the same frame.
        {"search typed", 1.0 / 60, [](Screen& s) { s.type_search("o"); }},
        {"level chip in the side panel", 1.0 / 60, [](Screen& s) { s.click("level_chip_B1"); }},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.app.settings.index = 2; // "tres"
        screen.harness.frame_seconds = 1;
        screen.frame();
        screen.frame();
        ASSERT_EQ(shown_phrase().text, "tres") << c.name;
        screen.harness.frame_seconds = c.frame_seconds;

        c.change(screen);
        ASSERT_NE(screen.app.settings.index, 2u) << c.name;
        const std::string next = browse_card(screen.app)->spanish;
        EXPECT_NE(shown_phrase().text, next) << c.name << ": shown before its fade";

        // From here the new card fades in at the pace it asks for.
        screen.harness.frame_seconds = 1.0 / 60;
        unsigned first_alpha = 0;
        for (int i = 0; i < 30; ++i) {
            screen.frame();
            const ShownPhrase shown = shown_phrase();
            if (first_alpha == 0 && shown.text == next)
                first_alpha = shown.alpha;
        }
        EXPECT_GT(first_alpha, 0u) << c.name;
        EXPECT_LT(first_alpha, 255u) << c.name << ": the first sight of it is faded";
        EXPECT_EQ(shown_phrase().text, next) << c.name;
        EXPECT_EQ(shown_phrase().alpha, 255u) << c.name;
    }
}

// What is typed stays on the card where typing began: the automatic step waits.
TEST(CardChange, AnAutomaticStepWaitsForTheNoteBeingTyped) {
    for (const bool fullscreen : {false, true}) {
        const char* layout = fullscreen ? "full-screen" : "normal";
        Screen screen(1200, 1000, testing::numbers(), fullscreen);
        screen.click("note_editor");
        ImGui::GetIO().AddInputCharactersUTF8("ab");
        screen.frame();

        screen.app.settings.auto_scroll = true;
        screen.app.last_auto_advance = screen.harness.time - 100;
        screen.frame(); // the step is long due
        EXPECT_EQ(screen.app.settings.index, 0u) << layout;

        FrameInput s;
        s.keys.s = true; // the key is typed, so it arrives as a key and as a character
        ImGui::GetIO().AddInputCharactersUTF8("s");
        screen.frame(s);
        EXPECT_EQ(screen.app.settings.index, 0u)
            << layout << ": S went to the editor, not to the cards";
        EXPECT_EQ(screen.app.notes, (Notes{{"uno", "abs"}})) << layout;
        EXPECT_TRUE(screen.harness.widget_had_focus()) << layout << ": the editor is still focused";
    }
}

} // namespace
} // namespace dravelo
