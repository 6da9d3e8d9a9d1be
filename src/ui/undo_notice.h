// "Phrase deleted." with its Undo button, in the top bar while a deletion can be undone.
#pragma once

#include "app/dravelo_app.h"
#include "ui/top_bar_parts.h"
#include "ui/window_shell.h"

namespace dravelo {

// From the left of `row`, when a deletion can still be undone and there is room.
void undo_notice_left(Row& row, DraveloApp& app, WindowShell& shell);

} // namespace dravelo
