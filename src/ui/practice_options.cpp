// The Practice button carries the number of cards waiting today.
#include "ui/practice_options.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "labels/practice_labels.h"
#include "ui/widgets.h"

namespace dravelo {

// A full-width button (at least 1 wide) labelled with the number of cards waiting; pressing it
// opens practice.
void draw_practice_options(DraveloApp& app, WindowShell& shell) {
    const std::string caption =
        practice_button_text(app.settings.ui_language, cards_waiting(app.practice));
    const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    if (button(shell, "practice_button", ButtonContent{.text = caption}, ImVec2(width, 36)))
        open_practice(app);
    note_item(shell, "practice_button");
}

} // namespace dravelo
