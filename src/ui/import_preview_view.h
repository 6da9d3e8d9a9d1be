// The preview of rows to import, in the central area: where they came from, what will
// be added, every line that will not and why, and the buttons that add or cancel.
#pragma once

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_import_preview(DraveloApp& app, WindowShell& shell);

} // namespace dravelo
