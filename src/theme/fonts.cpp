// Builds the font atlas from the Inter faces compiled into the program.
#include "theme/fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include <imgui.h>
#include <imgui_freetype.h>

#include "assets/assets.h"
#include "files/file_io.h"

namespace dravelo {
namespace {

constexpr std::size_t distinct_style_count() {
    std::size_t count = 0;
    for (auto at = std::begin(text_styles::all); at != std::end(text_styles::all); ++at)
        if (std::find(std::begin(text_styles::all), at, *at) == at)
            ++count;
    return count;
}

// The body first, as the atlas's first font is the toolkit's fallback; then by face and size.
constexpr bool bakes_before(const TextStyle& a, const TextStyle& b) {
    if (a == b || b == text_styles::body)
        return false;
    if (a == text_styles::body)
        return true;
    if (a.face != b.face)
        return a.face < b.face;
    return a.size < b.size;
}

// Each face and size once, to keep the atlas small and quick to bake.
constexpr auto baked_styles = [] {
    std::array<TextStyle, distinct_style_count()> baked{};
    std::size_t count = 0;
    for (const TextStyle& style : text_styles::all)
        if (std::find(baked.begin(), baked.begin() + count, style) == baked.begin() + count)
            baked[count++] = style;
    std::sort(baked.begin(), baked.end(), bakes_before);
    return baked;
}();

// Latin-1 (with ¿ ¡ ·), dashes, typographic quotes, the ellipsis, the euro sign and the
// arrow of the practice directions.
constexpr ImWchar glyph_ranges[] = {0x0020, 0x00FF, 0x0152, 0x0153, 0x2013, 0x2014,
                                    0x2018, 0x201E, 0x2022, 0x2022, 0x2026, 0x2026,
                                    0x20AC, 0x20AC, 0x2192, 0x2192, 0};

// Symbols and emoji a learner may type into a note or the search, which Inter lacks,
// drawn in one colour from a symbol font of the system's; with the joiner and the
// variation selectors that sequences of them carry, and U+FFFD, the placeholder for
// characters no font holds.
constexpr ImWchar symbol_ranges[] = {0x200D,  0x200D,  0x2190,  0x21FF,  0x2300,  0x23FF,
                                     0x25A0,  0x27BF,  0x2B00,  0x2BFF,  0xFE0E,  0xFE0F,
                                     0xFFFD,  0xFFFD,  0x1F000, 0x1F0FF, 0x1F170, 0x1F1FF,
                                     0x1F300, 0x1F6FF, 0x1F900, 0x1F9FF, 0};

// The symbol font's bytes, for the atlas to own and free once baked; none when the
// system has no such font, and then those characters show as the placeholder.
std::optional<ImFontConfig> symbol_font() {
    const ReadResult read = read_whole_file(DRAVELO_SYMBOL_FONT);
    if (read.status != ReadStatus::ok || read.bytes.empty())
        return std::nullopt;
    ImFontConfig config;
    config.FontData = IM_ALLOC(read.bytes.size());
    std::memcpy(config.FontData, read.bytes.data(), read.bytes.size());
    config.FontDataSize = static_cast<int>(read.bytes.size());
    config.FontDataOwnedByAtlas = true;
    config.MergeMode = true;
    config.OversampleH = config.OversampleV = 1;
    config.PixelSnapH = true;
    return config;
}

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
    for (const TextStyle& style : baked_styles) {
        const std::string_view data = face_data(style.face);
        ImFontConfig config;
        // The atlas copies a face it does not own once for every size, a quarter of a
        // megabyte each; handed the bytes as its own it reads them in place. Marked as
        // not its own once added, so that it never frees the executable's bytes.
        config.FontDataOwnedByAtlas = true;
        config.OversampleH = config.OversampleV = 1;
        config.PixelSnapH = true;
        ImFont* added = atlas.AddFontFromMemoryTTF(
            const_cast<char*>(data.data()), static_cast<int>(data.size()),
            std::round(style.size * pixel_scale), &config, glyph_ranges);
        atlas.ConfigData.back().FontDataOwnedByAtlas = false;
        if (style == text_styles::body)
            io.FontDefault = added;
        if (style == text_styles::field_text)
            if (std::optional<ImFontConfig> symbols = symbol_font()) {
                symbols->SizePixels = std::round(style.size * pixel_scale);
                symbols->GlyphRanges = symbol_ranges;
                atlas.AddFont(&*symbols);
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
    // Fonts sit in the atlas in the order of `baked_styles`, so a font is found by its
    // place there; the atlas keeps nothing else once its data is freed.
    const ImGuiIO& io = ImGui::GetIO();
    const auto found = std::find(baked_styles.begin(), baked_styles.end(), TextStyle{style, size});
    const auto at = found - baked_styles.begin();
    if (found == baked_styles.end() || at >= io.Fonts->Fonts.Size)
        return nullptr;
    return io.Fonts->Fonts[static_cast<int>(at)];
}

ImFont* baked_font(TextStyle style) {
    ImFont* found = font(style.face, style.size);
    if (found == nullptr) {
        std::fprintf(stderr, "Error: no font baked for text style %d at %g points\n",
                     static_cast<int>(style.face), static_cast<double>(style.size));
        std::abort();
    }
    return found;
}

} // namespace dravelo
