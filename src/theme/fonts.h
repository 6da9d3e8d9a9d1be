// The fonts of the screens: Inter in three styles at every size the layouts use.
#pragma once

struct ImFont;
struct ImGuiIO;

namespace dravelo {

enum class FontStyle { regular, italic, strong };

// Adds every font to the atlas, rasterised at `pixel_scale` times its size so that
// text stays sharp on high-density screens; sizes stay in logical points. The
// regular 13-point font becomes the default (body) font. Does not build the atlas.
void install_fonts(ImGuiIO& io, float pixel_scale);

// Installs the fonts and bakes the atlas's pixels, then frees the atlas's copies of
// the font files. Touches only `io`'s fonts, so it may run beside other start-up work.
void bake_fonts(ImGuiIO& io, float pixel_scale);

// The font of `style` at `size` points; the nearest baked size when that one is missing.
ImFont* font(FontStyle style, float size);

// The size of the text style "notes", used by the text fields.
inline constexpr float notes_text_size = 17;

} // namespace dravelo
