// A plain view of the current card until the real layouts are drawn.
#pragma once

#include "app/dravelo_app.h"
#include "app/window_shell.h"
#include "labels/labels.h"

namespace dravelo {

void draw_central_placeholder(DraveloApp& app, const Labels& labels, WindowShell& shell);

} // namespace dravelo
