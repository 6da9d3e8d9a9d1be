// What the practice screen shows when nothing is left for today: when the next card
// is due, how many fall due on each of the next days, and how well they were recalled.
#pragma once

#include "app/dravelo_app.h"
#include "labels/practice_labels.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_practice_done(const DraveloApp& app, const PracticeLabels& words, WindowShell& shell);

} // namespace dravelo
