// The everyday window content beside the options panel.
#pragma once

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_normal_layout(DraveloApp& app, const Labels& labels, WindowShell& shell);

} // namespace dravelo
