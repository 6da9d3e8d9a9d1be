// The fonts of the screens: Inter in three styles at every size the layouts use.
#pragma once

#include "theme/text_styles.h"

struct ImFont;
struct ImGuiIO;

namespace dravelo {

// Adds a font to the atlas for every distinct face and size of `text_styles::all`,
// rasterised at `pixel_scale` times its size so that text stays sharp on high-density
// screens; sizes stay in logical points. The body style becomes the default font.
// Does not build the atlas.
void install_fonts(ImGuiIO& io, float pixel_scale);

// Installs the fonts and bakes the atlas's pixels, then frees the atlas's copies of
// the font files. Touches only `io`'s fonts, so it may run beside other start-up work.
void bake_fonts(ImGuiIO& io, float pixel_scale);

// The font baked for `style` at exactly `size` points; nullptr when that size was not
// baked, so that a size missing from the text styles is never drawn at another one.
ImFont* font(FontStyle style, float size);

// The font of a text style, for drawing. A style that was not baked stops the program
// rather than show at another size.
ImFont* baked_font(TextStyle style);

// The size of the text fields' style, for measuring what they draw.
inline constexpr float notes_text_size = text_styles::field_text.size;

} // namespace dravelo
