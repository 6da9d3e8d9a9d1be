// The options side panel: logo, language, levels, category, timer, display switches,
// full-screen, the export of notes and the listening options.
#pragma once

#include <string>

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "ui/window_shell.h"

namespace dravelo {

void draw_side_panel(DraveloApp& app, const Labels& labels, WindowShell& shell);

// The line under the export button, in the language of `labels`.
std::string export_message(const ExportResult& result, const Labels& labels);

} // namespace dravelo
