// Laid out from both ends: the keys hint from the left, "New per day", its slider and
// its number field from the right; the hint gives way when the area is narrow.
#include "ui/practice_hint_row.h"

#include <imgui.h>

#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/top_bar_parts.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float slider_width = 120;
constexpr float number_field_width = 40; // the toolkit's minimum width of an interactive widget

// From the right: the number field, the slider and their caption.
void new_per_day_right(Row& row, DraveloApp& app, const PracticeLabels& words, WindowShell& shell) {
    place_right(row, ImVec2(number_field_width, ImGui::GetFrameHeight()));
    int typed = app.practice.record.new_per_day;
    ImGui::SetNextItemWidth(number_field_width);
    if (ImGui::InputInt("##new_per_day_field", &typed, 0, 0))
        set_new_per_day(app, typed);
    note_item(shell, "new_per_day_field");

    place_right(row, ImVec2(slider_width, metrics::row_height));
    float dragged = static_cast<float>(app.practice.record.new_per_day);
    if (step_slider("new_per_day_slider", dragged, 0, max_new_per_day, 1, slider_width))
        set_new_per_day(app, static_cast<int>(dragged));
    note_item(shell, "new_per_day_slider");

    place_right(row, text_size(words.new_per_day, text_styles::keys_hint));
    label(words.new_per_day, text_styles::keys_hint, palette::text_secondary);
    note_item(shell, "new_per_day_label");
}

} // namespace

void draw_practice_hint_row(DraveloApp& app, const PracticeLabels& words, WindowShell& shell) {
    const PracticeMode& practice = app.practice;
    Row row = begin_row(ImGui::GetFrameHeight());
    new_per_day_right(row, app, words, shell);
    // The keys of the side asked, or of none when all is done.
    const std::string_view hint = !practice.session.current       ? words.keys_hint_done
                                  : practice.session.answer_shown ? words.keys_hint_back
                                                                  : words.keys_hint_front;
    const ImVec2 hint_size = text_size(hint, text_styles::keys_hint);
    if (row_remaining(row) >= hint_size.x + metrics::bar_group_gap) {
        place_left(row, hint_size);
        label(hint, text_styles::keys_hint, palette::text_tertiary);
        note_item(shell, "practice_keys_hint");
    }
    end_row(row);
}

} // namespace dravelo
