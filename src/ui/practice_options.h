// The side panel's way into practice.
#pragma once

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_practice_options(DraveloApp& app, WindowShell& shell);

} // namespace dravelo
