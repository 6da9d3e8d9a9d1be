// Builds the font atlas from the Inter faces compiled into the program.
#include "theme/fonts.h"

#include <cmath>

#include <imgui.h>
#include <imgui_freetype.h>

#include "assets/assets.h"

namespace dravelo {
namespace {

struct FaceSizes {
    FontStyle style;
    std::initializer_list<float> sizes;
};

// Only the sizes the layouts draw, to keep the atlas small and quick to bake.
const FaceSizes baked_sizes[] = {
    {FontStyle::regular, {13, 10, 11, 12, 14, 15, 16, 17, 18, 20, 22, 23, 31, 52}},
    {FontStyle::italic, {20}},
    {FontStyle::strong, {12, 15}},
};

// Latin-1 (with ¿ ¡ ·), dashes, typographic quotes, the ellipsis and the euro sign.
constexpr ImWchar glyph_ranges[] = {0x0020, 0x00FF, 0x0152, 0x0153, 0x2013, 0x2014, 0x2018, 0x201E,
                                    0x2022, 0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0};

std::string_view face_data(FontStyle style) {
    switch (style) {
    case FontStyle::italic: return assets::inter_italic;
    case FontStyle::strong: return assets::inter_semibold;
    case FontStyle::regular: break;
    }
    return assets::inter_regular;
}

} // namespace

void install_fonts(ImGuiIO& io, float pixel_scale) {
    ImFontAtlas& atlas = *io.Fonts;
    atlas.Clear();
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.Flags |= ImFontAtlasFlags_NoMouseCursors;
    for (const FaceSizes& face : baked_sizes) {
        const std::string_view data = face_data(face.style);
        for (float size : face.sizes) {
            ImFontConfig config;
            config.FontDataOwnedByAtlas = false; // the bytes are part of the executable
            config.OversampleH = config.OversampleV = 1;
            config.PixelSnapH = true;
            ImFont* added = atlas.AddFontFromMemoryTTF(const_cast<char*>(data.data()),
                                                       static_cast<int>(data.size()),
                                                       std::round(size * pixel_scale), &config,
                                                       glyph_ranges);
            if (face.style == FontStyle::regular && size == 13)
                io.FontDefault = added;
        }
    }
    io.FontGlobalScale = 1.0f / pixel_scale;
}

void bake_fonts(ImGuiIO& io, float pixel_scale) {
    install_fonts(io, pixel_scale);
    io.Fonts->Build();
    io.Fonts->ClearInputData();
}

ImFont* font(FontStyle style, float size) {
    // Fonts sit in the atlas in the order of `baked_sizes`, so a font is found by
    // its place in that table; the atlas keeps nothing else once its data is freed.
    const ImGuiIO& io = ImGui::GetIO();
    int at = 0;
    int nearest = -1;
    float nearest_distance = INFINITY;
    for (const FaceSizes& face : baked_sizes) {
        for (float baked : face.sizes) {
            const float distance = std::fabs(baked - size);
            if (face.style == style && distance < nearest_distance) {
                nearest = at;
                nearest_distance = distance;
            }
            ++at;
        }
    }
    if (nearest < 0 || nearest >= io.Fonts->Fonts.Size)
        return io.FontDefault;
    return io.Fonts->Fonts[nearest];
}

} // namespace dravelo
