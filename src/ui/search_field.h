// The search field of both layouts.
#pragma once

#include <imgui.h>

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

// A text field of `size` at the cursor bound to the search text; every change
// rebuilds the selection in the same frame.
void draw_search_field(DraveloApp& app, const Labels& labels, WindowShell& shell, ImVec2 size);

} // namespace dravelo
