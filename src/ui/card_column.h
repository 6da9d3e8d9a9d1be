// The column both layouts stack under their top rows: the card area, then the
// navigation row.
#pragma once

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/card.h"
#include "ui/navigation_row.h"
#include "ui/window_shell.h"

namespace dravelo {

// The card area and the navigation row of one layout.
struct CardColumn {
    float card_max_width;
    float below_card; // height kept free under the card area
    float space_before_row;
    NavigationSizes navigation;
};

inline constexpr CardColumn normal_card_column{720, 96, 30, {500, 12, 44}};
inline constexpr CardColumn fullscreen_card_column{900, 70, 16, {520, 14, 48}};

// `expression` seen through `view` in the column's card area, centred in the available
// width; the cursor is left where the row under the card goes.
void draw_card_area(DraveloApp& app, const Expression& expression, palette::AccentComponents accent,
                    const CardView& view, const Labels& labels, WindowShell& shell,
                    const CardColumn& column);

// The current card, centred in the available width, then the navigation row. The
// selection must not be empty.
void draw_card_column(DraveloApp& app, const Labels& labels, WindowShell& shell,
                      const CardColumn& column);

} // namespace dravelo
