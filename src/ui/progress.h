// The progress bar of both layouts.
#pragma once

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

// A bar `width` wide, filled to (index + 1) / count in the layout's accent, with "p%" inside.
void draw_progress(const DraveloApp& app, float width, WindowShell& shell);

} // namespace dravelo
