// The everyday window content beside the options panel.
#pragma once

#include "app/dravelo_app.h"
#include "app/window_shell.h"
#include "labels/labels.h"

namespace dravelo {

void draw_normal_layout(DraveloApp& app, const Labels& labels, WindowShell& shell);

} // namespace dravelo
