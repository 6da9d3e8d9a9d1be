// Previous, Shuffle and Next under the card.
#pragma once

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

// The size of one layout's navigation row.
struct NavigationSizes {
    float max_row_width; // the three buttons and the two gaps together
    float gap;           // extra space between two buttons
    float button_height;
};

// The row at the cursor, centred in the available width.
void draw_navigation_row(DraveloApp& app, const Labels& labels, WindowShell& shell,
                         NavigationSizes sizes);

} // namespace dravelo
