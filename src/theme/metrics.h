// Sizes and gaps that several widgets and bars share, named once so they stay alike.
#pragma once

#include "theme/text_styles.h"

namespace dravelo::metrics {

struct Padding {
    float x, y;
};

// An interactive row: body text and the toolkit's frame padding above and below it.
inline constexpr float row_height = 18;
inline constexpr float widget_rounding = 8;
// Around a button's content; a button is never lower than a row.
inline constexpr Padding button_padding{14, 7};
inline constexpr float checkbox_box = 14;
// Between a check box or a picture and its caption.
inline constexpr float icon_gap = 8;

// Extra space in the top bars, on top of the ordinary spacing: between two controls
// that belong together, and between groups of controls.
inline constexpr float bar_control_gap = 12;
inline constexpr float bar_group_gap = 16;

// The toolkit's vertical frame padding that makes body text a row high.
inline constexpr float frame_padding_y = (row_height - text_styles::body.size) / 2;

} // namespace dravelo::metrics
