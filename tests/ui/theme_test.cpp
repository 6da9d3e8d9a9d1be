// The theme: one dark look applied the same way every frame, and every font size baked.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>

#include "assets/assets.h"
#include "theme/fonts.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "theme/visuals.h"
#include "ui/harness.h"

namespace dravelo {
namespace {

TEST(Theme, ApplyingTwiceGivesTheSameStyle) {
    testing::Harness harness;
    ImGuiStyle once;
    setup_visuals(once);
    ImGuiStyle twice = once;
    twice.Colors[ImGuiCol_Text] = ImVec4(1, 0, 0, 1); // a stray change is undone
    setup_visuals(twice);
    setup_visuals(twice);
    EXPECT_EQ(std::memcmp(&once, &twice, sizeof(ImGuiStyle)), 0);
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(once.Colors[ImGuiCol_Text]), palette::text);
    EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(once.Colors[ImGuiCol_WindowBg]), palette::window_fill);
    EXPECT_EQ(once.FrameRounding, 8);
    EXPECT_EQ(once.ItemSpacing.x, 8);
    EXPECT_EQ(once.ItemSpacing.y, 3);
    EXPECT_EQ(once.ItemInnerSpacing.x, 8);
}

TEST(Theme, EverySizeTheScreensUseIsBakedCrisp) {
    testing::Harness harness;
    struct Case {
        FontStyle style;
        float size;
    } cases[] = {{FontStyle::regular, 10}, {FontStyle::regular, 11}, {FontStyle::regular, 12},
                 {FontStyle::regular, 13}, {FontStyle::regular, 14}, {FontStyle::regular, 15},
                 {FontStyle::regular, 16}, {FontStyle::regular, 17}, {FontStyle::regular, 18},
                 {FontStyle::regular, 20}, {FontStyle::regular, 22}, {FontStyle::regular, 23},
                 {FontStyle::regular, 31}, {FontStyle::regular, 52}, {FontStyle::italic, 20},
                 {FontStyle::strong, 12},  {FontStyle::strong, 15}};
    std::set<ImFont*> distinct;
    for (const Case& c : cases) {
        ImFont* found = font(c.style, c.size);
        ASSERT_NE(found, nullptr) << static_cast<int>(c.style) << " " << c.size;
        EXPECT_EQ(found->FontSize, c.size) << static_cast<int>(c.style) << " " << c.size;
        distinct.insert(found);
    }
    EXPECT_EQ(distinct.size(), std::size(cases)) << "each style and size has its own font";
    // The screens draw only named styles: each is baked at exactly its size, and the
    // atlas holds nothing besides them.
    for (const TextStyle& style : text_styles::all) {
        ImFont* found = font(style.face, style.size);
        ASSERT_NE(found, nullptr) << static_cast<int>(style.face) << " " << style.size;
        EXPECT_EQ(found->FontSize, style.size);
        EXPECT_EQ(baked_font(style), found);
        EXPECT_TRUE(distinct.contains(found)) << "a named style beyond the sizes above";
    }
    EXPECT_EQ(ImGui::GetIO().Fonts->Fonts.Size, static_cast<int>(std::size(cases)));
    EXPECT_EQ(ImGui::GetIO().FontDefault, font(FontStyle::regular, 13));
    EXPECT_EQ(font(FontStyle::regular, notes_text_size)->FontSize, 17);
    for (ImWchar c : {u'¿', u'¡', u'·', u'—', u'…', u'ñ', u'É', u'“', u'”', u'«', u'»'})
        EXPECT_NE(font(FontStyle::regular, 13)->FindGlyphNoFallback(c), nullptr)
            << static_cast<int>(c);
    EXPECT_NE(font(FontStyle::italic, 20)->FindGlyphNoFallback(u'ñ'), nullptr);
}

TEST(Theme, TheFacesAreReadWhereTheyLieAndNeverFreed) {
    testing::Harness harness;
    // One copy of a face for each of the 17 sizes would be 4 MB written before the atlas
    // is baked; the executable's own bytes are read instead.
    const std::string_view faces[] = {assets::inter_regular, assets::inter_italic,
                                      assets::inter_semibold};
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ASSERT_EQ(atlas.ConfigData.Size, 17 + 1)
        << "each size of Inter, and the symbols merged into one";
    for (const ImFontConfig& config : atlas.ConfigData) {
        if (config.MergeMode)
            continue; // the system's symbol font, read into memory of the atlas's own
        EXPECT_TRUE(std::any_of(std::begin(faces), std::end(faces),
                                [&config](std::string_view face) {
                                    return config.FontData == face.data() &&
                                           config.FontDataSize == static_cast<int>(face.size());
                                }))
            << config.SizePixels;
        EXPECT_FALSE(config.FontDataOwnedByAtlas) << config.SizePixels;
    }
    // Baking again at another scale clears the atlas's input twice; freeing the
    // executable's bytes would stop the program there.
    bake_fonts(ImGui::GetIO(), 2);
    bake_fonts(ImGui::GetIO(), 1);
    EXPECT_EQ(font(FontStyle::regular, 52)->FontSize, 52);
}

// What a learner types into a note or the search: emoji and symbols from the system's
// symbol font, and one placeholder for a character no font holds.
TEST(Theme, TheFieldTextHoldsEmojiAndAPlaceholder) {
    testing::Harness harness;
    const ImFont* field = baked_font(text_styles::field_text);
    for (const ImWchar character : {0x1F600, 0x1F44D, 0x2764, 0x2615, 0x1F9E1})
        EXPECT_NE(field->FindGlyphNoFallback(character), nullptr) << std::hex << character;
    EXPECT_EQ(field->FallbackChar, 0xFFFD);
    const ImFontGlyph* placeholder = field->FindGlyph(0x1D11E); // a musical symbol no font here has
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->Codepoint, 0xFFFDu);
    EXPECT_TRUE(placeholder->Visible);
    // The joiner and the emoji selector inside emoji sequences show nothing and take no room.
    for (const ImWchar invisible : {0x200D, 0xFE0F}) {
        const ImFontGlyph* glyph = field->FindGlyphNoFallback(invisible);
        ASSERT_NE(glyph, nullptr) << std::hex << invisible;
        EXPECT_EQ(glyph->AdvanceX, 0) << std::hex << invisible;
    }
}

TEST(Theme, ASizeThatWasNotBakedIsRefused) {
    testing::Harness harness;
    // Near a baked size, and baked only in another face.
    const TextStyle unbaked[] = {{FontStyle::regular, 19}, {FontStyle::regular, 13.5f},
                                 {FontStyle::italic, 13},  {FontStyle::strong, 52},
                                 {FontStyle::regular, 0},  {FontStyle::italic, 21}};
    for (const TextStyle& style : unbaked)
        EXPECT_EQ(font(style.face, style.size), nullptr)
            << static_cast<int>(style.face) << " " << style.size;
    EXPECT_DEATH(baked_font(TextStyle{FontStyle::regular, 19}), "no font baked .* 19 points");
}

TEST(Theme, LevelAccents) {
    struct Case {
        Level level;
        ImU32 opaque, tint;
    } cases[] = {
        {Level::A1, palette::rgb(0x33, 0xB2, 0x4C), palette::rgb(0x33, 0xB2, 0x4C, 36)},
        {Level::A2, palette::rgb(0x33, 0x7F, 0xCC), palette::rgb(0x33, 0x7F, 0xCC, 36)},
        {Level::B1, palette::rgb(0xCC, 0x7F, 0x19), palette::rgb(0xCC, 0x7F, 0x19, 36)},
        {Level::B2, palette::rgb(0xCC, 0x33, 0x33), palette::rgb(0xCC, 0x33, 0x33, 36)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(palette::opaque_accent(palette::level_accent(c.level)), c.opaque);
        EXPECT_EQ(palette::accent_tint(palette::level_accent(c.level)), c.tint);
    }
    EXPECT_EQ(palette::opaque_accent(palette::empty_accent), palette::rgb(0x59, 0x59, 0x66));
    // Blended over the card, the straight tint gives what the premultiplied one would:
    // A1's (7, 25, 11, 36) over #1A1A24 → red 7 + 26 × 219/255 ≈ 29.
    const ImVec4 tint =
        ImGui::ColorConvertU32ToFloat4(palette::accent_tint(palette::level_accent(Level::A1)));
    EXPECT_NEAR(tint.x * tint.w * 255 + 26 * (1 - tint.w), 29.3, 0.5);
}

} // namespace
} // namespace dravelo
