// The category drop-down of the options panel.
#pragma once

#include <vector>

#include "app/dravelo_app.h"
#include "data/category_names.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

// The drop-down, as wide as the available width. Its button shows the chosen
// category as stored, or "All categories"; its list offers the categories of
// the active levels in the interface language.
void draw_category_dropdown(DraveloApp& app, const Labels& labels, WindowShell& shell);

// The open list: "All categories", then one entry per category. A click sets
// `selected_category` and rebuilds the selection, also when the choice is the same.
void draw_category_entries(DraveloApp& app, const Labels& labels,
                           const std::vector<CategoryCount>& categories, UILanguage language,
                           WindowShell& shell);

} // namespace dravelo
