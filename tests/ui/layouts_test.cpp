// The normal and the full-screen layouts, through real frames: sizes, arrangement,
// texts drawn, clicks, typing and dragging.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <imgui_internal.h>

#include "app/factory.h"
#include "app/selection.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"
#include "ui/draw_probe.h"
#include "ui/harness.h"
#include "ui/screen.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

using testing::DrawnGlyph;
using testing::DrawnVertex;
using testing::entry;
using testing::Harness;
using testing::numbers;
using testing::Screen;
using testing::spanish_at;
using testing::TempDir;
using testing::without_spaces;

constexpr float panel = 240;      // the options side panel beside the normal layout
constexpr float margin = 24;      // the central area's margin in the normal layout
constexpr float full_margin = 20; // and in full-screen

using Point = std::pair<float, float>;

// A pair lets EXPECT_EQ compare both coordinates at once and print them on failure.
Point xy(ImVec2 v) {
    return {v.x, v.y};
}

// Items are checked for sharing one centre line by comparing these values exactly.
float centre_y(const ImRect& rect) {
    return (rect.Min.y + rect.Max.y) / 2;
}

TEST(NormalLayout, TopBarRightGroupNeedsSixHundredFortyPointsBesideTheTitle) {
    // The group gets the width right of the title and its ordinary spacing.
    float title = 0;
    {
        // The block ends the probe, and the ImGui context its harness holds, before each case
        // below makes a Screen of its own.
        Screen probe; // text sizes need the fonts of a context
        title = text_size("Dravelo", {.size = 22}).x;
    }
    // Beside the panel and both margins, the group needs the title's width, 8 points of spacing
    // and 640. The ceiling of that sum is the narrowest whole width that shows the group, and the
    // floor less 1 is a whole width just below it.
    const float threshold_window = panel + 2 * margin + title + 8 + 640;
    struct Case {
        const char* name;
        float window;
        bool shown;
    } cases[] = {
        {"1200 wide", 1200, true},
        {"just wide enough", std::ceil(threshold_window), true},
        {"just too narrow", std::floor(threshold_window) - 1, false},
        {"narrow", 800, false},
    };
    for (const Case& c : cases) {
        Screen screen(c.window);
        for (const char* name :
             {"position_text", "keys_hint", "transcription_checkbox", "translation_checkbox"})
            EXPECT_EQ(screen.has(name), c.shown) << c.name << ": " << name;
        EXPECT_TRUE(screen.has("title")) << c.name;
    }
}

TEST(NormalLayout, TopBarRightGroupRunsFromTheRightEdgeOnTheTitlesCentreLine) {
    Screen screen(1200);
    const ImRect title = screen.control("title");
    const ImRect position = screen.control("position_text");
    const ImRect hint = screen.control("keys_hint");
    const ImRect transcription = screen.control("transcription_checkbox");
    const ImRect translation = screen.control("translation_checkbox");

    // The title sits at the central area's corner, 240 + 24 across and 24 down. Each item of the
    // right group ends left of the next by 8 of spacing plus a gap of 16, or 12 before the
    // translation switch.
    EXPECT_EQ(xy(title.Min), Point(panel + margin, margin));
    EXPECT_EQ(title.GetHeight(), 22);
    EXPECT_EQ(position.Max.x, 1200 - margin);
    EXPECT_EQ(hint.Max.x, position.Min.x - 8 - 16);
    EXPECT_EQ(transcription.Max.x, hint.Min.x - 8 - 16);
    EXPECT_EQ(translation.Max.x, transcription.Min.x - 8 - 12);
    for (const ImRect& item : {position, hint, transcription, translation})
        EXPECT_EQ(centre_y(item), centre_y(title));

    // Drawn texts come back without spaces, and 1/5 is the first of five phrases in the selection.
    EXPECT_EQ(screen.drawn_text(position, 14), "1/5");
    EXPECT_EQ(screen.drawn_text(hint, 12), "Arrows:navigate\u00B7S:shuffle");
    EXPECT_EQ(screen.drawn_text(title, 22), "Dravelo");

    // Each switch toggles only its own setting: both start on, and the first click turns off
    // transcription while translation stays on.
    screen.click("transcription_checkbox");
    EXPECT_FALSE(screen.app.settings.show_transcription);
    EXPECT_TRUE(screen.app.settings.show_translation);
    screen.click("translation_checkbox");
    EXPECT_FALSE(screen.app.settings.show_translation);
    EXPECT_FALSE(screen.app.settings.show_transcription);
}

TEST(NormalLayout, ProgressAndSearchSideBySideFromSixHundredFortyPoints) {
    // W, the width of the central area's content, is the window less panel and margins.
    struct Case {
        float content_width;
        bool wide;
        float progress, search;
    } cases[] = {
        {1000, true, 728, 260},
        {640, true, 368, 260},
        {639, false, 639, 639},
        {500, false, 500, 500},
    };
    for (const Case& c : cases) {
        // The window is chosen so the content width equals W. 1000 gives a 1288-point window,
        // where a 728-point bar, a 12-point gap and a 260-point search fill the 1000 exactly.
        Screen screen(panel + 2 * margin + c.content_width);
        const ImRect progress = screen.control("progress_bar");
        const ImRect search = screen.control("search_field");
        SCOPED_TRACE(c.content_width);
        EXPECT_EQ(progress.GetWidth(), c.progress);
        EXPECT_EQ(search.GetWidth(), c.search);
        EXPECT_EQ(search.GetHeight(), 38);
        EXPECT_EQ(progress.GetHeight(), 18);
        EXPECT_EQ(progress.Min.x, panel + margin);
        if (c.wide) {
            // The 12 is the whole gap, so the row fills its width exactly.
            EXPECT_EQ(search.Min.x, progress.Max.x + 12);
            EXPECT_EQ(search.Max.x, panel + margin + c.content_width);
            EXPECT_EQ(centre_y(progress), centre_y(search));
        } else {
            // Below 640 both take the whole width, and the search moves under the bar, 3 + 8
            // points below its foot.
            EXPECT_EQ(search.Min.x, progress.Min.x);
            EXPECT_EQ(search.Min.y, progress.Max.y + 3 + 8);
        }
    }
}

TEST(NormalLayout, ProgressShowsThePositionInTheCurrentLevelsAccent) {
    std::vector<Expression> eight;
    // Eight phrases make each position worth 12.5%. Only the last is B2, so the fill changes from
    // the A1 accent to the B2 one at index 7.
    for (int i = 0; i < 8; ++i)
        eight.push_back(entry("frase " + std::to_string(i), "", i == 7 ? Level::B2 : Level::A1));
    struct Case {
        std::size_t index;
        const char* text;
        ImU32 fill;
    } cases[] = {
        {0, "12%", IM_COL32(0x33, 0xB2, 0x4C, 255)}, // 12.5 rounds to even
        {2, "38%", IM_COL32(0x33, 0xB2, 0x4C, 255)}, // 37.5 rounds to even
        {7, "100%", IM_COL32(0xCC, 0x33, 0x33, 255)},
    };
    Screen screen(1200, 800, eight);
    for (const Case& c : cases) {
        screen.app.settings.index = c.index;
        screen.frame();
        const ImRect bar = screen.control("progress_bar");
        EXPECT_EQ(screen.drawn_text(bar, 11), c.text) << c.index;
        EXPECT_TRUE(screen.painted(bar, c.fill)) << c.index;
    }

    screen.app.settings.active_levels.clear();
    screen.type_search("x"); // rebuilds the now empty selection
    ASSERT_TRUE(screen.app.filtered.empty());
    screen.frame(); // the bar of the typing frame was drawn before the change
    // With nothing selected, the bar still reads 0%, as progress_fraction gives for a count of 0,
    // and the position text is not drawn at all.
    EXPECT_EQ(screen.drawn_text(screen.control("progress_bar"), 11), "0%");
    EXPECT_FALSE(screen.has("position_text"));
}

TEST(NormalLayout, TypingASearchRebuildsTheSelectionInCatalogOrder) {
    Screen screen;
    // Shuffling and stepping twice leave index 2, so the checks after typing show that typing
    // resets both the order and the index.
    screen.click("shuffle_button");
    screen.click("next_button");
    screen.click("next_button");
    ASSERT_EQ(screen.app.settings.index, 2u);

    screen.type_search("TR"); // matched without regard to case in both languages
    EXPECT_EQ(screen.app.search_text, "TR");
    // The shuffle does not carry over: tres comes before cuatro as in the catalog, and cuatro
    // matches through the tr inside it.
    EXPECT_EQ(spanish_at(screen.app.catalog, screen.app.filtered),
              (std::vector<std::string>{"tres", "cuatro"}));
    EXPECT_EQ(screen.app.settings.index, 0u);

    screen.click("next_button");
    ASSERT_EQ(screen.app.settings.index, 1u);
    screen.type_search("e"); // "tre": one left
    EXPECT_EQ(spanish_at(screen.app.catalog, screen.app.filtered),
              std::vector<std::string>{"tres"});
    EXPECT_EQ(screen.app.settings.index, 0u);
    EXPECT_EQ(screen.drawn_text(screen.control("search_field"), 17), "TRe");
}

// Characters beyond 16 bits reach the search whole: no placeholder, no NUL.
TEST(Layouts, TheSearchKeepsEveryCharacterTyped) {
    Screen screen(1600, 900, numbers());
    screen.type_search("a😀 𝄞 é");
    EXPECT_EQ(screen.app.search_text, "a😀 𝄞 é");
    EXPECT_TRUE(screen.app.filtered.empty()) << "no phrase holds them";
}

// Escape never takes back a typed search: the normal layout ignores it, full-screen
// only leaves the mode.
TEST(Layouts, EscapeKeepsTheTypedSearch) {
    for (const bool fullscreen : {false, true}) {
        const char* layout = fullscreen ? "full-screen" : "normal";
        Screen screen(1600, 900, numbers(), fullscreen);
        // Mapping ImGuiKey_Escape to slot 2 lets the test hold Escape down for ImGui's own text
        // field, while escape.keys.escape tells the app of the same press.
        constexpr int escape_slot = 2;
        ImGuiIO& io = ImGui::GetIO();
        io.KeyMap[ImGuiKey_Escape] = escape_slot;
        screen.type_search("TR");
        ASSERT_EQ(spanish_at(screen.app.catalog, screen.app.filtered),
                  (std::vector<std::string>{"tres", "cuatro"}))
            << layout;
        ASSERT_TRUE(io.WantTextInput) << layout << ": still typing";

        FrameInput escape;
        escape.keys.escape = true;
        io.KeysDown[escape_slot] = true;
        screen.frame(escape);
        io.KeysDown[escape_slot] = false;
        // One frame releases the key and another follows it, so an effect of the press that shows
        // a frame late is seen as well.
        screen.frame();
        screen.frame();
        // The normal layout stays normal and full-screen leaves the mode; in both, the typed text
        // and its selection remain.
        EXPECT_FALSE(screen.app.fullscreen) << layout;
        EXPECT_EQ(screen.app.search_text, "TR") << layout;
        EXPECT_EQ(spanish_at(screen.app.catalog, screen.app.filtered),
                  (std::vector<std::string>{"tres", "cuatro"}))
            << layout;
        EXPECT_EQ(without_spaces(screen.drawn_text(screen.control("search_field"), 17)), "TR")
            << layout;
        if (!fullscreen) {
            EXPECT_TRUE(io.WantTextInput) << "the field keeps its focus";
        }
    }
}

TEST(NormalLayout, EmptySelectionShowsWhyInsteadOfTheCard) {
    struct Case {
        const char* name;
        bool levels_on;
        const char* search;
        UILanguage language;
        const char* message;
    } cases[] = {
        {"no levels", false, "", UILanguage::English, "No expressions"},
        {"spaces only count as no search", false, "   ", UILanguage::English, "No expressions"},
        {"nothing matches", true, "zzz", UILanguage::English, "No matching expressions"},
        {"nothing matches, Spanish", true, " zzz ", UILanguage::Spanish,
         "No se encontraron expresiones"},
        {"no levels, Spanish", false, "", UILanguage::Spanish, "No hay expresiones"},
    };
    for (const Case& c : cases) {
        Screen screen;
        screen.app.settings.ui_language = c.language;
        if (!c.levels_on) {
            screen.app.settings.active_levels.clear();
            // Clearing the levels alone leaves filtered as it was; apply_filter rebuilds it, as
            // typing would.
            apply_filter(screen.app);
        }
        // A search of spaces only is still typed, and the first two cases show it counts as no
        // search: the message is the one for no levels, not the one for no match.
        if (c.search[0])
            screen.type_search(c.search);
        screen.frame();
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(screen.app.filtered.empty());
        const ImRect message = screen.control("empty_message");
        EXPECT_EQ(screen.drawn_text(message, 16), without_spaces(c.message));
        // The message is exactly as wide as its text and centred between the panel's edge and the
        // window's right edge. (240 + 1200) / 2 = 720 is the same centre as the area from 264 to
        // 1176. It starts 3 + 24 below the search field.
        EXPECT_EQ(message.GetWidth(), text_size(c.message, {.size = 16}).x);
        EXPECT_FLOAT_EQ((message.Min.x + message.Max.x) / 2, (panel + 1200) / 2.0f) << "centred";
        EXPECT_EQ(message.Min.y, screen.control("search_field").Max.y + 3 + 24);
        for (const char* gone : {"card_area", "previous_button", "shuffle_button", "next_button"})
            EXPECT_FALSE(screen.has(gone)) << gone;
    }
}

TEST(NavigationRow, ButtonsMoveThroughTheSelectionAndWrap) {
    struct Case {
        const char* button;
        std::size_t start, expected;
    } cases[] = {
        {"previous_button", 0, 4}, {"previous_button", 3, 2}, {"next_button", 4, 0},
        {"next_button", 1, 2},     {"shuffle_button", 3, 0},
    };
    // Both layouts share the same buttons. With five phrases, Previous from 0 wraps to 4, Next
    // from 4 wraps to 0, and Shuffle from 3 returns to index 0.
    for (const bool fullscreen : {false, true}) {
        Screen screen(1200, 800, numbers(), fullscreen);
        for (const Case& c : cases) {
            screen.app.settings.index = c.start;
            // A frame is drawn at the new index before each click, so the press lands where this
            // state's buttons were recorded.
            screen.frame();
            screen.click(c.button);
            EXPECT_EQ(screen.app.settings.index, c.expected) << c.button << " from " << c.start;
        }
        std::vector<std::string> shuffled = spanish_at(screen.app.catalog, screen.app.filtered);
        // After a shuffle the order is unknown, so sorting shows that the same five phrases
        // remain, none lost or repeated.
        std::sort(shuffled.begin(), shuffled.end());
        EXPECT_EQ(shuffled, (std::vector<std::string>{"cinco", "cuatro", "dos", "tres", "uno"}));
    }
}

TEST(NavigationRow, ButtonSizesAndWhenTheyShowTheirTexts) {
    struct Case {
        const char* name;
        bool fullscreen;
        float window;
        float width, height, gap;
        bool texts;
    } cases[] = {
        {"normal, row limited to 500", false, 1200, (500 - 24) / 3.0f, 44, 12, true},
        {"normal, 384 available: 120 each", false, panel + 2 * margin + 384, 120, 44, 12, true},
        {"normal, 383 available", false, panel + 2 * margin + 383, (383 - 24) / 3.0f, 44, 12,
         false},
        {"full-screen, row limited to 520", true, 1200, (520 - 28) / 3.0f, 48, 14, true},
        {"full-screen, 388 available: 120 each", true, 2 * full_margin + 388, 120, 48, 14, true},
        {"full-screen, 387 available", true, 2 * full_margin + 387, (387 - 28) / 3.0f, 48, 14,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(c.window, 800, numbers(), c.fullscreen);
        const float left = c.fullscreen ? full_margin : panel + margin;
        // For the first case: 1200 − 264 − 24 = 912 is available, the row is capped at 500, and
        // its left end is 264 + (912 − 500) / 2 = 470.
        const float available = c.window - left - (c.fullscreen ? full_margin : margin);
        const float row = std::min(available, c.fullscreen ? 520.0f : 500.0f);
        const ImRect previous = screen.control("previous_button");
        const ImRect shuffle = screen.control("shuffle_button");
        const ImRect next = screen.control("next_button");
        EXPECT_FLOAT_EQ(previous.Min.x, left + (available - row) / 2);
        // Buttons and gaps make exactly the row, centred in the area.
        EXPECT_FLOAT_EQ(shuffle.Min.x, previous.Max.x + c.gap);
        EXPECT_FLOAT_EQ(next.Min.x, shuffle.Max.x + c.gap);
        // Thirds of the row are not exact in float, so three widths and two gaps reach the row's
        // right end only within rounding.
        EXPECT_NEAR(next.Max.x, left + (available + row) / 2, 0.01);
        for (const ImRect& button : {previous, shuffle, next}) {
            EXPECT_FLOAT_EQ(button.GetWidth(), c.width);
            EXPECT_EQ(button.GetHeight(), c.height);
            EXPECT_EQ(button.Min.y, previous.Min.y);
        }
        // Texts show only while a button is at least 120 wide: 383 points give 119.67 and hide
        // them. The 18-point arrow and shuffle pictures are requested either way.
        EXPECT_EQ(screen.drawn_text(previous, 15), c.texts ? "Previous" : "");
        EXPECT_EQ(screen.drawn_text(shuffle, 15), c.texts ? "Shuffle" : "");
        EXPECT_EQ(screen.drawn_text(next, 15), c.texts ? "Next" : "");
        for (const char* picture :
             {"bytes://../../assets/arrow_left.svg", "bytes://../../assets/shuffle.svg",
              "bytes://../../assets/arrow_right.svg"})
            EXPECT_TRUE(screen.requested_picture(picture, 18, 18)) << picture;
    }
}

TEST(Layouts, CardAreaKeepsItsLimits) {
    struct Case {
        const char* name;
        bool fullscreen;
        float window_width, window_height;
        float width;
        bool lowest;
    } cases[] = {
        {"normal, wide", false, 1600, 900, 720, false},
        {"normal, narrower than 720", false, 800, 800, 800 - panel - 2 * margin, false},
        {"normal, very low", false, 1200, 250, 720, true},
        {"full-screen, large screen", true, 1920, 1080, 900, false},
        {"full-screen, narrower than 900", true, 700, 900, 700 - 2 * full_margin, false},
        {"full-screen, very low", true, 1920, 250, 900, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen screen(c.window_width, c.window_height, numbers(), c.fullscreen);
        const float edge = c.fullscreen ? full_margin : margin;
        const float left = c.fullscreen ? full_margin : panel + margin;
        const float below = c.fullscreen ? 70 : 96;
        const ImRect card = screen.control("card_area");
        const float available_height = c.window_height - edge - card.Min.y;
        // Width is capped at 720 in the normal layout and 900 in full-screen. Height is what is
        // left below the card's top, less 96 or 70 for the navigation row, but never under 120,
        // which the very low windows reach.
        EXPECT_EQ(card.GetWidth(), c.width);
        EXPECT_EQ(card.GetHeight(), std::max(available_height - below, 120.0f));
        EXPECT_EQ(card.GetHeight() == 120, c.lowest);
        EXPECT_FLOAT_EQ((card.Min.x + card.Max.x) / 2, (left + c.window_width - edge) / 2)
            << "centred";
        // The navigation row starts 3 + 30 below the card in the normal layout and 3 + 16 in
        // full-screen.
        EXPECT_EQ(screen.control("previous_button").Min.y,
                  card.Max.y + 3 + (c.fullscreen ? 16 : 30));
        // The card's top follows the search field in the normal layout and the progress bar in
        // full-screen, where the search sits in the top bar.
        const float above = c.fullscreen ? screen.control("progress_bar").Max.y + 3 + 24
                                         : screen.control("search_field").Max.y + 3 + 20;
        EXPECT_EQ(card.Min.y, above);
    }
}

TEST(FullScreen, TopBarItemsAndTheirSizes) {
    Screen screen(1600, 900, numbers(), true);
    EXPECT_EQ(screen.control_names().count("empty_message"), 0u);
    const ImRect icon = screen.control("icon");
    // The icon sits at the margins' corner, 56 points square, and its picture is requested at that
    // size.
    EXPECT_EQ(xy(icon.Min), Point(full_margin, full_margin));
    EXPECT_EQ(xy(icon.GetSize()), Point(56, 56));
    EXPECT_TRUE(screen.requested_picture("bytes://../../assets/icon.svg", 56, 56));
    EXPECT_TRUE(screen.requested_picture("bytes://../../assets/arrow_left.svg", 16, 16));

    const ImRect title = screen.control("title");
    const ImRect exit = screen.control("exit_button");
    const ImRect play = screen.control("play_button");
    const ImRect slider = screen.control("interval_slider");
    // From the icon on, items stand 8 of spacing plus a gap apart: 16 to the title, 24 to the exit
    // button. Exit is 16 + 8 + its 14-point text + 28 wide, but never under 110.
    EXPECT_EQ(title.Min.x, icon.Max.x + 8 + 16);
    EXPECT_EQ(screen.drawn_text(title, 20), "Dravelo");
    EXPECT_EQ(exit.Min.x, title.Max.x + 8 + 24);
    EXPECT_EQ(exit.GetWidth(),
              std::max(110.0f, 16 + 8 + text_size("Exit (ESC)", {.size = 14}).x + 28));
    EXPECT_EQ(exit.GetHeight(), 36);
    EXPECT_EQ(screen.drawn_text(exit, 14), "Exit(ESC)");
    EXPECT_EQ(slider.GetWidth(), 100);
    EXPECT_EQ(xy(play.GetSize()), Point(90, 36));
    EXPECT_EQ(play.Min.x, screen.control("interval_value").Max.x + 8 + 12);

    const ImRect position = screen.control("position_text");
    const ImRect search = screen.control("search_field");
    // The right side runs leftward from the margin: the position text, then a 240 × 36 search,
    // then the keys hint, each 8 + 16 left of the one before.
    EXPECT_EQ(position.Max.x, 1600 - full_margin);
    EXPECT_EQ(search.Max.x, position.Min.x - 8 - 16);
    EXPECT_EQ(xy(search.GetSize()), Point(240, 36));
    EXPECT_EQ(screen.control("keys_hint").Max.x, search.Min.x - 8 - 16);
    for (const char* item : {"title", "exit_button", "interval_slider", "interval_value",
                             "play_button", "position_text", "search_field", "keys_hint",
                             "transcription_checkbox", "translation_checkbox"})
        EXPECT_EQ(centre_y(screen.control(item)), centre_y(icon)) << item;

    const ImRect progress = screen.control("progress_bar");
    // The bar starts 3 + 20 below the icon and spans the whole width between the margins, 1600 −
    // 40 = 1560; 20% is the first of five phrases.
    EXPECT_EQ(progress.Min.y, icon.Max.y + 3 + 20);
    EXPECT_EQ(progress.GetWidth(), 1600 - 2 * full_margin);
    EXPECT_EQ(screen.drawn_text(progress, 11), "20%");
}

TEST(FullScreen, TopBarRightGroupHasNoWidthThresholdButTheHintGivesWay) {
    struct Case {
        float width;
        bool hint;
    } cases[] = {{1600, true}, {1400, true}, {1280, false}, {900, false}};
    // Full-screen keeps its right group at each of these widths, and only the keys hint drops out,
    // somewhere between 1400 and 1280.
    for (const Case& c : cases) {
        Screen screen(c.width, 700, numbers(), true);
        for (const char* item :
             {"position_text", "search_field", "transcription_checkbox", "translation_checkbox"})
            EXPECT_TRUE(screen.has(item)) << c.width << " " << item;
        EXPECT_EQ(screen.has("keys_hint"), c.hint) << c.width;
        if (c.width >= 1280) { // wide enough for the switches: nothing lies under the left group
            EXPECT_GT(screen.control("translation_checkbox").Min.x,
                      screen.control("play_button").Max.x)
                << c.width;
        }
    }
}

// At every window width from 640 up, in either language, no control of a top bar lies
// over another or past the window's margins. In full-screen the optional parts give
// way in their order while exit, play and the position always stay.
TEST(Layouts, TopBarsNeverOverlapAtAnyWidth) {
    // The parts are listed in the order they give way; a part of two names shows or hides as a
    // whole.
    const std::vector<std::vector<std::string>> give_way_order = {
        {"keys_hint"},
        {"title"},
        {"interval_label"},
        {"icon"},
        {"interval_slider", "interval_value"},
        {"transcription_checkbox", "translation_checkbox"},
        {"search_field"},
    };
    for (const UILanguage language : {UILanguage::English, UILanguage::Spanish}) {
        for (const bool fullscreen : {false, true}) {
            Screen screen(1200, 700, numbers(), fullscreen);
            screen.app.settings.ui_language = language;
            // Steps of 8 from 640 reach 2000 exactly, as the 171st width, which the check after
            // the loop relies on.
            for (float width = 640; width <= 2000; width += 8) {
                const std::string where =
                    std::string(fullscreen ? "full-screen" : "normal") +
                    (language == UILanguage::English ? ", English, " : ", Spanish, ") +
                    std::to_string(static_cast<int>(width));
                // The same Screen is resized in place, so each width is reached from the one 8
                // points narrower.
                ImGui::GetIO().DisplaySize = ImVec2(width, 700);
                // There are two frames at each width, and the shell keeps only the last one, so
                // the check reads a frame that followed another frame drawn at this width.
                screen.frame();
                screen.frame();
                const float bar_bottom = screen.control("progress_bar").Min.y;
                const float left = fullscreen ? full_margin : panel + margin;
                const float right = width - (fullscreen ? full_margin : margin);
                std::vector<std::pair<std::string, ImRect>> bar;
                // Top-bar controls are those ending above the progress bar's top, from the panel's
                // edge rightward, with options_scroll and logo left out.
                for (const auto& [name, rect] : screen.harness.shell.controls)
                    if (rect.Max.y <= bar_bottom && name != "options_scroll" && name != "logo" &&
                        rect.Min.x >= panel)
                        bar.emplace_back(name, rect);
                ASSERT_FALSE(bar.empty()) << where;
                for (std::size_t i = 0; i < bar.size(); ++i) {
                    const ImRect& a = bar[i].second;
                    EXPECT_GE(a.Min.x, left) << where << ": " << bar[i].first;
                    EXPECT_LE(a.Max.x, right) << where << ": " << bar[i].first;
                    for (std::size_t j = i + 1; j < bar.size(); ++j)
                        EXPECT_FALSE(a.Overlaps(bar[j].second))
                            << where << ": " << bar[i].first << " over " << bar[j].first;
                }
                if (!fullscreen)
                    continue;
                for (const char* kept : {"exit_button", "play_button", "position_text"})
                    EXPECT_TRUE(screen.has(kept)) << where << ": " << kept;
                // Going down the list, once a part is shown every later part must be shown too. A
                // later part hidden while an earlier one shows means it gave way too soon.
                bool shown_before = false;
                for (const std::vector<std::string>& part : give_way_order) {
                    const bool shown = screen.has(part.front());
                    for (const std::string& name : part)
                        EXPECT_EQ(screen.has(name), shown) << where << ": " << name;
                    EXPECT_TRUE(shown || !shown_before)
                        << where << ": " << part.front()
                        << " gave way before a part that goes first";
                    shown_before |= shown;
                }
            }
            EXPECT_EQ(screen.control_names().count("keys_hint"), 1u) << "everything shows at 2000";
        }
    }
}

TEST(FullScreen, ExitButtonLeavesTheModeAndAsksTheWindowToFollow) {
    Screen screen(1600, 900, numbers(), true);
    // The click both leaves the mode in the app and asks the shell once for a normal window; the
    // next frame then draws the normal layout.
    screen.click("exit_button");
    EXPECT_FALSE(screen.app.fullscreen);
    EXPECT_EQ(screen.harness.shell.fullscreen_requests, std::vector<bool>{false});
    screen.frame();
    EXPECT_FALSE(screen.has("exit_button"));
    EXPECT_EQ(xy(screen.control("title").Min), Point(panel + margin, margin))
        << "the normal layout again";
}

TEST(FullScreen, IntervalSliderSnapsToStepsOfFiveWithinRange) {
    struct Case {
        const char* name;
        float raw;     // the value under the pointer's place on the rail
        float outside; // points beyond the rail's ends instead
        float expected;
        const char* text;
    } cases[] = {
        {"between steps, nearer 35", 33.2f, 0, 35, "35.0"},
        {"between steps, nearer 40", 38.0f, 0, 40, "40.0"},
        {"near the start", 7.0f, 0, 5, "5.0"},
        {"beyond the end", 0, 60, 60, "60.0"},
        {"before the start", 0, -60, 5, "5.0"},
    };
    Screen screen(1600, 900, numbers(), true);
    for (const Case& c : cases) {
        const ImRect slider = screen.control("interval_slider");
        // The rail runs 18 / 2.5 = 7.2 points in from each end of the 100-point slider, which
        // leaves 85.6 points for the range.
        const float handle_radius = 18 / 2.5f; // the rail runs between the handle's two end places
        const float left = slider.Min.x + handle_radius;
        const float right = slider.Max.x - handle_radius;
        // The range 5 to 60 is spread over the rail: raw 33.2 lands 28.2 / 55 of the way along and
        // snaps to 35. A nonzero outside puts the pointer 60 points past one end instead.
        float x = left + (c.raw - 5) / 55 * (right - left);
        if (c.outside > 0)
            x = slider.Max.x + c.outside;
        else if (c.outside < 0)
            x = slider.Min.x + c.outside;
        screen.drag(slider.GetCenter(), ImVec2(x, centre_y(slider)));
        EXPECT_EQ(screen.app.settings.auto_scroll_interval, c.expected) << c.name;
        // The value is shown with one decimal, 35.0 for 35.
        EXPECT_EQ(screen.drawn_text(screen.control("interval_value"), 13), c.text) << c.name;
    }
}

TEST(FullScreen, PlayStartsTheTimerOneFullIntervalAhead) {
    Screen screen(1600, 900, numbers(), true);
    screen.app.settings.auto_scroll_interval = 10;
    EXPECT_EQ(screen.drawn_text(screen.control("play_button"), 14), "Play");
    // Long after the last automatic step the state remembers; steps that add up exactly.
    screen.harness.time = 1000;
    screen.harness.frame_seconds = 0.5;
    // The click spends two half-second frames, press and release. The timer is set to the time of
    // the release frame, so the first step comes a full 10 seconds after it.
    screen.click("play_button");
    ASSERT_TRUE(screen.app.settings.auto_scroll);
    EXPECT_EQ(screen.app.last_auto_advance, screen.harness.time);
    EXPECT_EQ(screen.drawn_text(screen.control("play_button"), 14), "Play")
        << "text changes a frame later";
    EXPECT_EQ(screen.app.settings.index, 0u);

    screen.harness.frame_seconds = 2.5;
    // Three 2.5-second frames cover 7.5 of the 10 seconds and change nothing. The fourth reaches
    // exactly 10 and steps to index 1, so the step comes once the interval is reached, not only
    // once it is passed.
    for (int step = 1; step <= 3; ++step) {
        screen.frame();
        EXPECT_EQ(screen.app.settings.index, 0u) << step * 2.5 << " seconds after";
    }
    EXPECT_EQ(screen.drawn_text(screen.control("play_button"), 14), "Stop");
    screen.frame();
    EXPECT_EQ(screen.app.settings.index, 1u) << "one interval after switching on";

    screen.harness.frame_seconds = 0.5;
    const double last = screen.app.last_auto_advance;
    screen.click("play_button");
    EXPECT_FALSE(screen.app.settings.auto_scroll);
    EXPECT_EQ(screen.app.last_auto_advance, last) << "stopping keeps the time";
}

TEST(FullScreen, EmptySelectionShowsOnlyTheMessage) {
    Screen screen(1600, 900, numbers(), true);
    screen.type_search("zzz"); // the full-screen search empties the selection
    ASSERT_TRUE(screen.app.filtered.empty());
    screen.frame();
    // Only the message is recorded: with nothing selected, full-screen draws no top bar, progress
    // bar or navigation row.
    EXPECT_EQ(screen.control_names(), std::set<std::string>{"empty_message"});
    const ImRect message = screen.control("empty_message");
    EXPECT_EQ(screen.drawn_text(message, 18), "Noexpressions") << "whatever the search";
    EXPECT_EQ(message.GetWidth(), text_size("No expressions", {.size = 18}).x);
    // It sits 40 below the top margin, centred at 800 of 1600, and keeps the no-expressions text
    // although it was a search that emptied the selection.
    EXPECT_EQ(message.Min.y, full_margin + 40);
    EXPECT_FLOAT_EQ((message.Min.x + message.Max.x) / 2, 800);
    EXPECT_TRUE(screen.harness.shell.pictures.empty()) << "no icon, no exit button";

    FrameInput escape;
    escape.keys.escape = true;
    // The app's Escape input alone still leaves full-screen when only the message is shown.
    screen.harness.frame(screen.app, escape);
    EXPECT_FALSE(screen.app.fullscreen);
}

// The message replaces the search field: what is typed then reaches no field, and
// the program's own keys work again.
TEST(FullScreen, NoKeyReachesTheSearchFieldTheMessageReplaced) {
    Screen screen(1600, 900, numbers(), true);
    constexpr int backspace_slot = 3;
    ImGuiIO& io = ImGui::GetIO();
    // Backspace is mapped to slot 3, so holding KeysDown[3] reaches ImGui as a Backspace press.
    io.KeyMap[ImGuiKey_Backspace] = backspace_slot;
    screen.type_search("zzz");
    ASSERT_TRUE(screen.app.filtered.empty());
    screen.frame();
    ASSERT_TRUE(screen.has("empty_message"));
    EXPECT_FALSE(screen.harness.widget_had_focus()) << "the field is gone, and its focus with it";
    EXPECT_EQ(ImGui::GetActiveID(), 0u) << "nothing is left active to take keys";

    // There are three Backspace presses, each held and released over two frames, then a typed x. A
    // field still holding the focus would have changed zzz.
    for (int press = 0; press < 3; ++press) {
        io.KeysDown[backspace_slot] = true;
        screen.frame();
        io.KeysDown[backspace_slot] = false;
        screen.frame();
    }
    io.AddInputCharactersUTF8("x");
    screen.frame();
    EXPECT_EQ(screen.app.search_text, "zzz");
    EXPECT_TRUE(screen.app.filtered.empty());
    EXPECT_EQ(screen.control_names(), std::set<std::string>{"empty_message"});

    FrameInput escape;
    escape.keys.escape = true;
    // After leaving full-screen, the normal layout's search field is drawn again, but it does not
    // take the keyboard focus, and the search is unchanged.
    screen.frame(escape);
    screen.frame();
    EXPECT_FALSE(screen.harness.widget_had_focus()) << "the normal layout's field was not focused";
    EXPECT_EQ(screen.app.search_text, "zzz");
}

} // namespace
} // namespace dravelo
