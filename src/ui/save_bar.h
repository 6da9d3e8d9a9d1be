// Failed saves of the files set in the side panel, told at the top of the central area.
#pragma once

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

// One line for each of the settings, the listening and the study options whose last save failed,
// in a box across the area; nothing when both are saved. The side panel scrolls, and
// its foot is out of sight at the window's usual size: here the eye finds it.
void draw_save_bar(const DraveloApp& app, WindowShell& shell);

} // namespace dravelo
