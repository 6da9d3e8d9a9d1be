// The side panel's section of the learner's own phrases: add one, paste rows, export.
#pragma once

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

// Drawn last in the panel, so that every option above keeps its place.
void draw_my_phrases_section(DraveloApp& app, WindowShell& shell);

} // namespace dravelo
