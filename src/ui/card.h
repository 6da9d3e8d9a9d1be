// The expression card: frame, header, phrase, transcription, translation, examples and note.
#pragma once

#include <imgui.h>

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "theme/palette.h"
#include "ui/window_shell.h"

namespace dravelo {

// Draws `expression` as a card filling a `size` area at the cursor. May change the
// note of the expression (which saves comments.json at once).
void draw_card(DraveloApp& app, const Expression& expression, palette::AccentComponents accent,
               const Labels& labels, WindowShell& shell, ImVec2 size);

} // namespace dravelo
