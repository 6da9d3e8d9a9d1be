// The screens at a desktop scale of 2: the same layout in points as at 1, drawn with
// glyphs rasterised at twice the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/draw_probe.h"
#include "ui/screen.h"

namespace dravelo {
namespace {

using testing::DrawnGlyph;
using testing::numbers;
using testing::Screen;

struct GlyphSeen {
    unsigned codepoint;
    float size; // points
    ImRect rect;
    float texels_per_point; // of its atlas picture across the width it is drawn at
};

struct ScreenSeen {
    std::map<std::string, ImRect, std::less<>> controls;
    std::vector<GlyphSeen> glyphs; // the visible ones, in drawing order
};

struct ScreenCase {
    const char* name;
    float width, height;
    bool fullscreen;
};

constexpr ScreenCase screens[] = {
    {"normal layout", 1200, 800, false},
    {"narrow window", 640, 480, false},
    {"large window", 1700, 1100, false},
    {"full screen", 1200, 800, true},
};

// What one frame of the screen drew, read before its context goes.
ScreenSeen seen_at(const ScreenCase& c, float pixel_scale) {
    Screen screen(c.width, c.height, numbers(), c.fullscreen, pixel_scale);
    screen.frame();
    ScreenSeen seen;
    seen.controls = screen.harness.shell.controls;
    const float atlas_width = static_cast<float>(ImGui::GetIO().Fonts->TexWidth);
    for (const DrawnGlyph& drawn : testing::visible_glyphs()) {
        const ImFontGlyph* glyph =
            drawn.font->FindGlyphNoFallback(static_cast<ImWchar>(drawn.codepoint));
        const float texels = (glyph->U1 - glyph->U0) * atlas_width;
        seen.glyphs.push_back(
            {drawn.codepoint, drawn.size, drawn.rect, texels / drawn.rect.GetWidth()});
    }
    return seen;
}

// How far apart two rectangles' corners are, in points.
float farthest(const ImRect& a, const ImRect& b) {
    return std::max({std::fabs(a.Min.x - b.Min.x), std::fabs(a.Min.y - b.Min.y),
                     std::fabs(a.Max.x - b.Max.x), std::fabs(a.Max.y - b.Max.y)});
}

// Text is hinted at each pixel size, so a text's width in points differs by up to
// half a point a glyph between scales, and a row of labels sized to their texts
// gathers a few points. A fault of scale moves things by a padding or more.
constexpr float text_tolerance = 6;
// Controls placed by the layout alone, whatever their texts measure.
constexpr const char* fixed_controls[] = {"card",           "card_area",        "search_field",
                                          "note_editor",    "previous_button",  "next_button",
                                          "shuffle_button", "progress_bar",     "logo",
                                          "level_chip_A1",  "fullscreen_button"};
constexpr float fixed_tolerance = 1;

float tolerance_for(const std::string& control) {
    return std::find(std::begin(fixed_controls), std::end(fixed_controls), control) !=
                   std::end(fixed_controls)
               ? fixed_tolerance
               : text_tolerance;
}

TEST(DesktopScale, TheLayoutInPointsIsTheSameAtTwice) {
    for (const ScreenCase& c : screens) {
        const ScreenSeen natural = seen_at(c, 1);
        const ScreenSeen doubled = seen_at(c, 2);
        ASSERT_TRUE(natural.controls.contains("card")) << c.name;
        EXPECT_EQ(doubled.controls.size(), natural.controls.size()) << c.name;
        for (const auto& [name, rect] : natural.controls) {
            const auto found = doubled.controls.find(name);
            if (found == doubled.controls.end())
                ADD_FAILURE() << c.name << ": " << name << " not drawn at scale 2";
            else
                EXPECT_LE(farthest(rect, found->second), tolerance_for(name))
                    << c.name << ": " << name;
        }
    }
}

TEST(DesktopScale, TheSameTextsAreDrawnWithGlyphsOfTwiceThePixels) {
    for (const ScreenCase& c : screens) {
        const ScreenSeen natural = seen_at(c, 1);
        const ScreenSeen doubled = seen_at(c, 2);
        ASSERT_FALSE(natural.glyphs.empty()) << c.name;
        ASSERT_EQ(doubled.glyphs.size(), natural.glyphs.size()) << c.name;
        for (std::size_t i = 0; i < natural.glyphs.size(); ++i) {
            const GlyphSeen& one = natural.glyphs[i];
            const GlyphSeen& two = doubled.glyphs[i];
            const std::string where = std::string(c.name) + ", glyph " + std::to_string(i);
            ASSERT_EQ(two.codepoint, one.codepoint) << where;
            EXPECT_NEAR(two.size, one.size, 0.01f) << where;
            EXPECT_NEAR(one.texels_per_point, 1, 0.01f) << where;
            EXPECT_NEAR(two.texels_per_point, 2, 0.01f) << where;
            // Hinting at another pixel size may move an outline by a pixel of scale 1.
            EXPECT_NEAR(two.rect.GetHeight(), one.rect.GetHeight(), 1) << where;
            EXPECT_LE(farthest(two.rect, one.rect), text_tolerance) << where;
        }
    }
}

} // namespace
} // namespace dravelo
