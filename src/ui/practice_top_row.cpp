// Laid out from both ends like the browse screen's top bar; the counts give way first
// when the area is narrow.
#include "ui/practice_top_row.h"

#include <string>
#include <string_view>

#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/top_bar_parts.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float control_height = 36;
constexpr float switch_height = 28;
constexpr float switch_padding = 12;
constexpr float exit_min_width = 90;

// The text's width plus 12 pixels on each side.
float switch_width(std::string_view text) {
    return text_size(text, text_styles::practice_counts).x + 2 * switch_padding;
}

// The two directions side by side; the one practised is selected.
void direction_switch_right(Row& row, DraveloApp& app, const PracticeLabels& labels,
                            WindowShell& shell) {
    const struct {
        Direction direction;
        std::string_view text, name;
    } choices[] = {
        {Direction::english_to_spanish, labels.english_to_spanish, "english_to_spanish"},
        {Direction::spanish_to_english, labels.spanish_to_english, "spanish_to_english"}};
    // Placed from the right, so English to Spanish ends up rightmost and Spanish to English sits
    // to its left.
    for (const auto& choice : choices) {
        const ImVec2 size(switch_width(choice.text), switch_height);
        place_right(row, size);
        if (selectable(choice.text, app.practice.record.direction == choice.direction, size,
                       text_styles::practice_counts))
            set_practice_direction(app, choice.direction);
        note_item(shell, choice.name);
        // The negative spacing pulls the next switch flush against this one.
        space_right(row, -item_spacing()); // the two read as one control
    }
    // Adds back one item spacing after the pair, so the next control does not touch it.
    space_right(row, item_spacing());
}

} // namespace

void draw_practice_top_row(DraveloApp& app, const PracticeLabels& labels, WindowShell& shell) {
    const PracticeMode& practice = app.practice;
    const ButtonContent exit{.text = labels.exit_button,
                             .text_style = text_styles::fullscreen_control};
    // At least 90 × 36, and larger if the text needs it.
    const ImVec2 exit_size = button_size(exit, ImVec2(exit_min_width, control_height));
    const ImVec2 title = text_size(labels.title, text_styles::normal_title);

    Row row = begin_row(control_height);
    place_left(row, title);
    label(labels.title, text_styles::normal_title, palette::text);
    note_item(shell, "practice_title");

    // Exit goes rightmost, then a group gap, then the direction switch.
    place_right(row, exit_size);
    if (button(shell, "practice_exit", exit, exit_size))
        close_practice(app);
    note_item(shell, "practice_exit");
    space_right(row, metrics::bar_group_gap);
    direction_switch_right(row, app, labels, shell);

    // The number due, the number of new cards, and the number done today.
    const std::string counts =
        practice_counts_text(app.settings.ui_language, static_cast<int>(practice.queue.due.size()),
                             static_cast<int>(practice.queue.fresh.size()), practice.done_today);
    const ImVec2 counts_size = text_size(counts, text_styles::practice_counts);
    // The counts are drawn only if they fit with their gap; otherwise they are left out and
    // everything else keeps its place.
    if (row_remaining(row) >= counts_size.x + metrics::bar_group_gap) {
        space_right(row, metrics::bar_group_gap);
        place_right(row, counts_size);
        label(counts, text_styles::practice_counts, palette::text_secondary);
        note_item(shell, "practice_counts");
    }
    end_row(row);
}

} // namespace dravelo
