// The widgets' looks per state and their behaviour.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "theme/palette.h"
#include "theme/visuals.h"
#include "ui/draw_probe.h"
#include "ui/harness.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

using testing::alpha_of;
using testing::draw_frame;
using testing::drawn_colors;
using testing::rgb_of;

// Each test gets its own harness, built before SetUp runs because members are initialised with the
// fixture, and SetUp then themes ImGui's live style so drawn colours can be compared with palette
// entries.
class Widgets : public ::testing::Test {
  protected:
    testing::Harness harness;
    void SetUp() override { setup_visuals(ImGui::GetStyle()); }
};

TEST_F(Widgets, CheckBoxLooksFollowItsState) {
    bool value = true;
    ImVec2 min, max;
    auto draw = [&] {
        checkbox("Translation", value);
        min = ImGui::GetItemRectMin();
        max = ImGui::GetItemRectMax();
    };
    // A frame with no pointer given leaves the check box idle, so its outline is the plain one and
    // no accent is drawn yet.
    draw_frame(draw);
    auto colors = drawn_colors();
    EXPECT_TRUE(colors.count(palette::widget_fill));
    EXPECT_TRUE(colors.count(palette::outline));
    EXPECT_TRUE(colors.count(palette::text)) << "caption in the main text colour";
    EXPECT_FALSE(colors.count(palette::accent));
    EXPECT_EQ(max.y - min.y, 18) << "an interactive row";

    // The middle of the whole item's rectangle, which the later frames use as the pointer position
    // so the box counts as hovered.
    const ImVec2 inside((min.x + max.x) / 2, (min.y + max.y) / 2);
    draw_frame(draw, inside);
    draw_frame(draw, inside);
    // The colours are read after the second hovered frame, and that frame's drawing must use the
    // hover fill and the accent outline.
    colors = drawn_colors();
    EXPECT_TRUE(colors.count(palette::hovered_fill));
    EXPECT_TRUE(colors.count(palette::accent)) << "hovered outline";

    // A press frame followed by a release frame at the same point makes one click, turning the
    // value from true to false.
    draw_frame(draw, inside, true);
    draw_frame(draw, inside, false);
    EXPECT_FALSE(value) << "a click flips it";
}

TEST_F(Widgets, StepSliderSnapsAndClamps) {
    float value = 10;
    ImVec2 min, max;
    auto draw = [&] {
        step_slider("interval", value, 5, 60, 5, 100);
        min = ImGui::GetItemRectMin();
        max = ImGui::GetItemRectMax();
    };
    draw_frame(draw);
    // The handle's radius is the 18-pixel row height over 2.5, so the handle's centre travels from
    // min.x + radius to max.x − radius and each case is placed along that rail.
    const float radius = 18 / 2.5f;
    const float left = min.x + radius, right = max.x - radius;
    struct Case {
        float at; // 0..1 along the rail
        float expected;
    } cases[] = {{0.0f, 5},  {0.5f, 35}, {0.53f, 35}, {0.56f, 35},
                 {0.6f, 40}, {1.0f, 60}, {1.5f, 60},  {-0.5f, 5}};
    for (const Case& c : cases) {
        const ImVec2 at(left + c.at * (right - left), (min.y + max.y) / 2);
        // Each case first presses at the rail's left end, then moves there while still held, then
        // releases, and the value is checked after the release.
        draw_frame(draw, ImVec2(left, at.y), true); // grab
        draw_frame(draw, at, true);                 // drag
        draw_frame(draw, at, false);
        EXPECT_EQ(value, c.expected) << c.at;
    }
}

TEST_F(Widgets, ProgressBarFillsItsFraction) {
    draw_frame([] {
        // A quarter of 400 pixels is filled in A2's opaque accent, which is the rgb checked below.
        progress_bar(0.25f, "25%", palette::opaque_accent(palette::level_accent(Level::A2)), 400);
    });
    const auto colors = drawn_colors();
    EXPECT_TRUE(colors.count(palette::side_panel_fill)) << "the sunken background";
    EXPECT_TRUE(colors.count(palette::rgb(0x33, 0x7F, 0xCC)));
    EXPECT_TRUE(colors.count(palette::window_fill)) << "the text, over the fill";
}

// The percentage reads at every fraction: dark over the fill, grey over the empty track.
TEST_F(Widgets, ProgressTextIsDarkOverTheFillAndGreyBesideIt) {
    // A fixed width puts the fill's end at a known x: for 0.09 it lies 18 pixels in, inside the
    // "9%" text, so that text shows partly dark and partly grey.
    constexpr float width = 200;
    const ImU32 fill = palette::opaque_accent(palette::level_accent(Level::A1));
    struct Case {
        float fraction;
        const char* text;
        bool dark, grey; // whether some of it shows in each colour
    } cases[] = {{0.0f, "0%", false, true},
                 {0.09f, "9%", true, true}, // the fill ends inside the text
                 {0.5f, "50%", true, false},
                 {1.0f, "100%", true, false}};
    for (const Case& c : cases) {
        ImVec2 min;
        draw_frame([&] {
            progress_bar(c.fraction, c.text, fill, width);
            min = ImGui::GetItemRectMin();
        });
        // This takes the bar to start at the item's left edge.
        const float fill_end = min.x + width * c.fraction;
        std::string dark, grey;
        for (const testing::DrawnGlyph& glyph : testing::drawn_glyphs()) {
            ImRect shown = glyph.rect;
            // A glyph cut by the fill's end is drawn twice, each copy clipped to one side, so only
            // the part left after clipping is judged and placed.
            shown.ClipWith(glyph.clip);
            if (shown.Min.x >= shown.Max.x)
                continue; // clipped away
            // Dark copies must end by the fill's end; any other copy must be the tertiary grey and
            // start at or after it.
            if (glyph.color == palette::window_fill) {
                EXPECT_LE(shown.Max.x, fill_end) << c.text;
                testing::append_utf8(dark, glyph.codepoint);
            } else {
                EXPECT_EQ(glyph.color, palette::text_tertiary) << c.text;
                EXPECT_GE(shown.Min.x, fill_end) << c.text;
                testing::append_utf8(grey, glyph.codepoint);
            }
        }
        // Every character shows, in one colour or (where the fill ends in it) both.
        for (const char ch : std::string_view(c.text))
            EXPECT_TRUE(dark.find(ch) != std::string::npos || grey.find(ch) != std::string::npos)
                << c.text << ": " << ch;
        // At 0% the fill ends at the left edge, so nothing is dark, and at 50% and 100% the whole
        // text lies over the fill, so nothing is grey.
        EXPECT_EQ(!dark.empty(), c.dark) << c.text;
        EXPECT_EQ(!grey.empty(), c.grey) << c.text;
    }
}

TEST_F(Widgets, BoxesWrapTheirContentWithMargins) {
    ImVec2 box_min, box_max, text_min;
    draw_frame([&] {
        Box box;
        begin_box(box, {.fill = palette::box_fill,
                        .rounding = 8,
                        .margin_left = 14,
                        .margin_right = 14,
                        .margin_top = 10,
                        .margin_bottom = 10});
        label("Hola", {.size = 20}, palette::text_soft);
        text_min = ImGui::GetItemRectMin();
        // The box's own rectangle is read after end_box, so the item rectangle then covers the
        // whole box.
        end_box(box);
        box_min = ImGui::GetItemRectMin();
        box_max = ImGui::GetItemRectMax();
    });
    EXPECT_EQ(text_min.x - box_min.x, 14);
    EXPECT_EQ(text_min.y - box_min.y, 10);
    // The width is the label's width plus the left and right margins of 14 each, 28 in all.
    EXPECT_NEAR(box_max.x - box_min.x, text_size("Hola", {.size = 20}).x + 28, 0.01);
    // The height is the 20-point label plus the top and bottom margins of 10 each.
    EXPECT_NEAR(box_max.y - box_min.y, 20 + 20, 0.01);
    EXPECT_TRUE(drawn_colors().count(palette::box_fill));
}

TEST_F(Widgets, StyleAlphaFadesCustomDrawing) {
    draw_frame([] {
        // An alpha of 0.5 halves the accent's opacity from 255 to 127.5, so either 127 or 128
        // counts as half faded depending on rounding.
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha, 0.5f);
        progress_bar(1.0f, "100%", palette::accent, 200);
        ImGui::PopStyleVar();
    });
    bool half_faded = false;
    for (ImU32 color : drawn_colors()) {
        EXPECT_NE(color, palette::accent) << "nothing at full opacity";
        const ImU32 alpha = alpha_of(color);
        half_faded |= rgb_of(color) == rgb_of(palette::accent) && alpha >= 127 && alpha <= 128;
    }
    EXPECT_TRUE(half_faded);
}

} // namespace
} // namespace dravelo
