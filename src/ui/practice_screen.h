// The practice screen in the central area: its top row, then the card asked with
// its answer and grades, or the day's summary when nothing is left.
#pragma once

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_practice_screen(DraveloApp& app, const Labels& labels, WindowShell& shell);

} // namespace dravelo
