// The Practice button carries the number of cards waiting today.
#include "ui/practice_options.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "labels/practice_labels.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/layout_math.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float number_field_width = 40; // the toolkit's minimum width of an interactive widget

void set_new_per_day(DraveloApp& app, int value) {
    value = std::clamp(value, 0, max_new_per_day);
    if (value == app.practice.record.new_per_day)
        return;
    app.practice.record.new_per_day = value;
    app.practice.record_changed = true;
}

void new_per_day_row(DraveloApp& app, const PracticeLabels& words, WindowShell& shell) {
    label(words.new_per_day, text_styles::interval_caption, palette::text_secondary);
    note_item(shell, "new_per_day_label");
    space_down(4);
    float dragged = static_cast<float>(app.practice.record.new_per_day);
    if (step_slider("new_per_day_slider", dragged, 0, max_new_per_day, 1))
        set_new_per_day(app, static_cast<int>(dragged));
    note_item(shell, "new_per_day_slider");
    ImGui::SameLine();
    int typed = app.practice.record.new_per_day;
    ImGui::SetNextItemWidth(number_field_width);
    if (ImGui::InputInt("##new_per_day_field", &typed, 0, 0))
        set_new_per_day(app, typed);
    note_item(shell, "new_per_day_field");
}

} // namespace

void draw_practice_options(DraveloApp& app, WindowShell& shell) {
    const PracticeLabels words = practice_labels_for(app.settings.ui_language);
    const std::string caption = practice_button_text(app.settings.ui_language, cards_waiting(app.practice));
    const float width = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    if (button(shell, "practice_button", ButtonContent{.text = caption}, ImVec2(width, 36)))
        open_practice(app);
    note_item(shell, "practice_button");
    if (practising(app)) {
        space_down(8);
        new_per_day_row(app, words, shell);
    }
}

} // namespace dravelo
