// The program's colours, each defined once.
#pragma once

#include <imgui.h>

#include "data/level.h"

namespace dravelo::palette {

inline constexpr ImU32 rgb(unsigned r, unsigned g, unsigned b, unsigned a = 255) {
    return IM_COL32(r, g, b, a);
}

inline constexpr ImU32 window_fill = rgb(0x0D, 0x0D, 0x12); // window and central area
inline constexpr ImU32 side_panel_fill =
    rgb(0x12, 0x12, 0x1A);                                  // also faint and extreme backgrounds
inline constexpr ImU32 widget_fill = rgb(0x1A, 0x1A, 0x24); // widget at rest, card frame
inline constexpr ImU32 box_fill = rgb(0x16, 0x16, 0x20);    // example and note boxes
inline constexpr ImU32 open_fill = rgb(0x18, 0x18, 0x22);   // open widget, language box
inline constexpr ImU32 hovered_fill = rgb(0x22, 0x22, 0x2E);
inline constexpr ImU32 outline = rgb(0x2A, 0x2A, 0x3A); // widget outlines, pressed widget
inline constexpr ImU32 accent = rgb(0x7C, 0x6C, 0xF0);  // selection, hovered outline
inline constexpr ImU32 text = rgb(0xF5, 0xF5, 0xFA);
inline constexpr ImU32 text_soft = rgb(0xDC, 0xDC, 0xE6); // translation, example sentences
inline constexpr ImU32 text_secondary = rgb(0x9A, 0x9A, 0xB0);
inline constexpr ImU32 text_tertiary = rgb(0x78, 0x78, 0x8C); // hints and counts
inline constexpr ImU32 over_limit = rgb(0xE6, 0x5A, 0x5A);
inline constexpr ImU32 shade = rgb(0x0D, 0x0D, 0x12, 200); // over the window behind a question
// The toolkit's weaker fills for button faces, kept from its dark base.
inline constexpr ImU32 button_face = rgb(0x3C, 0x3C, 0x3C);
inline constexpr ImU32 button_face_hovered = rgb(0x46, 0x46, 0x46);
inline constexpr ImU32 button_face_active = rgb(0x37, 0x37, 0x37);

// A level's accent as three components in 0..1, as the layouts pass it to the card.
struct AccentComponents {
    float red, green, blue;
};

AccentComponents level_accent(Level level);

// The accent of an empty selection: #595966.
inline constexpr AccentComponents empty_accent{0.35f, 0.35f, 0.4f};

// Each component × 255, truncated and limited to 0..255, opaque.
ImU32 opaque_accent(AccentComponents accent);

// The accent at alpha 36 of 255. The renderer blends straight (not premultiplied)
// alpha, so the colour keeps its full channels and the blend does the weighting.
ImU32 accent_tint(AccentComponents accent);

} // namespace dravelo::palette
