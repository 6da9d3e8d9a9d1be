// The current card's phrase and position as plain text.
#include "ui/central_placeholder.h"

#include <string>

#include <imgui.h>

#include "theme/fonts.h"

namespace dravelo {

// With an empty selection only the message is drawn, so `app.index` is never used to read from a
// `filtered` that holds no cards.
void draw_central_placeholder(DraveloApp& app, const Labels& labels, WindowShell&) {
    if (app.filtered.empty()) {
        ImGui::TextUnformatted(labels.empty_message.c_str());
        return;
    }
    // The position counts from one: index 0 of a 12-card selection reads "1/12".
    const std::string position = std::to_string(app.index + 1) + "/" + std::to_string(app.filtered.size());
    ImGui::TextUnformatted(position.c_str());
    ImGui::PushFont(font(FontStyle::regular, 52));
    ImGui::TextUnformatted(app.filtered[app.index].spanish.c_str());
    ImGui::PopFont();
}

} // namespace dravelo
