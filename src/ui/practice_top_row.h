// The practice screen's top row: title, today's counts, the direction switch and Exit.
#pragma once

#include "app/dravelo_app.h"
#include "labels/practice_labels.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_practice_top_row(DraveloApp& app, const PracticeLabels& labels, WindowShell& shell);

} // namespace dravelo
