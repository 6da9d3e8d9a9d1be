// The program's one dark look, installed at start-up and again every frame.
#pragma once

struct ImGuiStyle;

namespace dravelo {

// Resets the style to the toolkit's dark base and applies the program's palette,
// rounding and spacing. Applying it again gives the same result.
void setup_visuals(ImGuiStyle& style);

} // namespace dravelo
