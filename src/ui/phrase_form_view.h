// The form of a phrase of the learner's, in the central area in place of the card.
#pragma once

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

// Draws `app.phrase_form`, which must be open. Enter saves, Escape cancels, Tab moves
// from field to field.
void draw_phrase_form(DraveloApp& app, WindowShell& shell);

} // namespace dravelo
