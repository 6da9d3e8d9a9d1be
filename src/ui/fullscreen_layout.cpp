// The presentation mode: one bar of controls, the progress bar, a larger card and the
// navigation row; only a message when nothing is selected.
#include "ui/fullscreen_layout.h"

#include <algorithm>
#include <cstdio>

#include "settings/settings.h"
#include "theme/palette.h"
#include "ui/images.h"
#include "ui/layout_math.h"
#include "ui/navigation_row.h"
#include "ui/progress.h"
#include "ui/search_field.h"
#include "ui/top_bar_parts.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float title_size = 20;
constexpr float control_text_size = 14;
constexpr float control_height = 36;
constexpr float exit_min_width = 110;
constexpr float play_min_width = 90;
constexpr float interval_text_size = 13;
constexpr float slider_width = 100;
constexpr float slider_height = 18;
constexpr float search_width_here = 240;
constexpr float message_size = 18;

// A button's size: its content plus the button padding, but never below `minimum`.
ImVec2 at_least(const ButtonContent& content, ImVec2 minimum) {
    const ImVec2 text = text_size(content.text, content.text_size);
    const float picture_width = content.picture ? content.picture_size.x + 8 : 0;
    return {std::max(minimum.x, picture_width + text.x + 2 * 14), std::max(minimum.y, text.y + 2 * 7)};
}

void exit_button(Row& row, DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const SvgPicture arrow = arrow_left_picture();
    ButtonContent content;
    content.text = labels.exit_button;
    content.text_size = control_text_size;
    content.picture = &arrow;
    content.picture_size = fit_within(arrow, exit_picture_box, exit_picture_box);
    const ImVec2 size = at_least(content, ImVec2(exit_min_width, control_height));
    place_left(row, size);
    const bool clicked = button(shell, "exit", content, size);
    note_item(shell, "exit_button");
    if (clicked) {
        app.fullscreen = false;
        shell.set_fullscreen(false);
    }
}

void interval_controls(Row& row, DraveloApp& app, const Labels& labels, WindowShell& shell) {
    place_left(row, text_size(labels.interval_label, interval_text_size));
    label(labels.interval_label, interval_text_size, palette::text_secondary);
    space_left(row, 4);
    place_left(row, ImVec2(slider_width, slider_height));
    step_slider("interval", app.auto_scroll_interval, min_interval, max_interval, interval_step, slider_width);
    note_item(shell, "interval_slider");
    space_left(row, 4);
    char value[32];
    std::snprintf(value, sizeof value, "%.1f", static_cast<double>(app.auto_scroll_interval));
    place_left(row, text_size(value, interval_text_size));
    label(value, interval_text_size, palette::text_tertiary);
    note_item(shell, "interval_value");
}

void play_button(Row& row, DraveloApp& app, const Labels& labels, WindowShell& shell) {
    ButtonContent content;
    content.text = app.auto_scroll ? labels.stop_button : labels.play_button;
    content.text_size = control_text_size;
    const ImVec2 size = at_least(content, ImVec2(play_min_width, control_height));
    place_left(row, size);
    const bool clicked = button(shell, "play", content, size);
    note_item(shell, "play_button");
    if (clicked) {
        app.auto_scroll = !app.auto_scroll;
        // The first automatic step comes one full interval after switching on.
        if (app.auto_scroll)
            app.last_auto_advance = app.frame_time;
    }
}

void top_bar(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    Row row = begin_row(icon_side);
    place_left(row, ImVec2(icon_side, icon_side));
    draw_picture(shell, icon_picture(), ImVec2(icon_side, icon_side));
    note_item(shell, "icon");
    space_left(row, 16);
    place_left(row, text_size(labels.title, title_size));
    label(labels.title, title_size, palette::text);
    note_item(shell, "title");
    space_left(row, 24);
    exit_button(row, app, labels, shell);
    space_left(row, 12);
    interval_controls(row, app, labels, shell);
    space_left(row, 12);
    play_button(row, app, labels, shell);

    // The right group has no width threshold; only its keys hint gives way when short of room.
    position_text_right(row, app, shell);
    space_right(row, 16);
    place_right(row, ImVec2(search_width_here, control_height));
    draw_search_field(app, labels, shell, ImVec2(search_width_here, control_height));
    space_right(row, 16);
    hint_and_switches_right(row, app, labels, shell);
    end_row(row);
}

void empty_message(const Labels& labels, WindowShell& shell) {
    space_down(40);
    const float available = ImGui::GetContentRegionAvail().x;
    const float width = text_size(labels.empty_message, message_size).x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (available - width) / 2));
    label(labels.empty_message, message_size, palette::text_secondary);
    note_item(shell, "empty_message");
}

} // namespace

void draw_fullscreen_layout(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    // Nothing selected: no bar at all; Escape still leaves the mode.
    if (app.filtered.empty()) {
        empty_message(labels, shell);
        return;
    }
    top_bar(app, labels, shell);
    if (app.filtered.empty())
        return; // the search just emptied the selection; the next frame shows the message
    space_down(20);
    draw_progress(app, ImGui::GetContentRegionAvail().x, shell);
    space_down(24);
    draw_card_column(app, labels, shell, fullscreen_card_column);
}

} // namespace dravelo
