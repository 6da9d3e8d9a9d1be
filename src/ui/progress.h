// The progress bar of both layouts and the accent colour they draw with.
#pragma once

#include "app/dravelo_app.h"
#include "theme/palette.h"
#include "ui/window_shell.h"

namespace dravelo {

// The current expression's level accent; #595966 for an empty selection.
palette::AccentComponents layout_accent(const DraveloApp& app);

// A bar `width` wide, filled to (index + 1) / count in the layout's accent, with "p%" inside.
void draw_progress(const DraveloApp& app, float width, WindowShell& shell);

} // namespace dravelo
