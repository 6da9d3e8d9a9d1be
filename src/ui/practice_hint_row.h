// The row under the practice screen's top row: the keys of what is asked, and the daily
// limit of new cards.
#pragma once

#include "app/dravelo_app.h"
#include "labels/practice_labels.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_practice_hint_row(DraveloApp& app, const PracticeLabels& words, WindowShell& shell);

} // namespace dravelo
