// The presentation mode: one compact control bar and a larger card.
#pragma once

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_fullscreen_layout(DraveloApp& app, const Labels& labels, WindowShell& shell);

} // namespace dravelo
