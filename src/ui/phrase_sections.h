// The side panel's sections of phrases beyond the catalog: the built-in packs to
// switch on, and the learner's own phrases to add, paste as rows and export.
#pragma once

#include "app/dravelo_app.h"
#include "ui/window_shell.h"

namespace dravelo {

// Drawn last in the panel, so that every option above keeps its place.
void draw_phrase_packs_section(DraveloApp& app, WindowShell& shell);
void draw_my_phrases_section(DraveloApp& app, WindowShell& shell);

} // namespace dravelo
