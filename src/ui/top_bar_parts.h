// Pieces shared by the two top bars: a row whose items sit on one centre line, laid
// out from both ends, and the items both bars carry on their right.
#pragma once

#include <imgui.h>

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

// A row at the cursor, as wide as the available width and as high as its tallest item
// (at least an interactive row). Every item is centred vertically in it. Items are placed
// one at a time: the row puts the cursor where the item goes, the caller draws it.
struct Row {
    ImVec2 start; // top-left corner
    float height = 0;
    float next_left = 0;  // where the next item from the left begins
    float next_right = 0; // where the next item from the right ends
};

// `tallest` is the height of the row's tallest item.
Row begin_row(float tallest);
// The cursor for an item of `size` following the items from the left.
void place_left(Row& row, ImVec2 size);
// The cursor for an item of `size` before the items from the right.
void place_right(Row& row, ImVec2 size);
// An extra gap on top of the ordinary spacing, from the left or from the right.
void space_left(Row& row, float points);
void space_right(Row& row, float points);
// The width left between the items placed from the left and those from the right.
float row_remaining(const Row& row);
// Moves the cursor below the row.
void end_row(const Row& row);

// "3/12", in the bar position style and the secondary text colour, from the right.
void position_text_right(Row& row, const DraveloApp& app, WindowShell& shell);

// The ordinary gap between two items of a row.
float item_spacing();

// The keys hint in its style and the tertiary text colour, from the right.
void keys_hint_right(Row& row, const Labels& labels, WindowShell& shell);
float keys_hint_width(const Labels& labels);

// From the right: the transcription check box, the bar's control gap and the translation
// check box.
void switches_right(Row& row, DraveloApp& app, const Labels& labels, WindowShell& shell);
float switches_width(const Labels& labels);

// From the right: the keys hint, the bar's group gap, then the two switches. Without room for all
// of it before the items from the left, the hint (which only repeats what the keys do)
// is left out rather than drawn under them.
void hint_and_switches_right(Row& row, DraveloApp& app, const Labels& labels, WindowShell& shell);

} // namespace dravelo
