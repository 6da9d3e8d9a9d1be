// The question the window asks when it is closed while files are unsaved.
#pragma once

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

// Over the whole window, while `app.closing.asking`: each unsaved file with where it
// is and why it was not saved, and the choices Try again, Export notes to the home
// folder and Quit without saving. Nothing behind it takes the pointer or the keys.
void draw_close_dialog(DraveloApp& app, const Labels& labels, WindowShell& shell);

} // namespace dravelo
