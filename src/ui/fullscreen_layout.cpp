// The presentation mode: one bar of controls, the progress bar, a larger card and the
// navigation row; only a message when nothing is selected.
#include "ui/fullscreen_layout.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/state_changes.h"
#include "settings/settings.h"
#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/card_column.h"
#include "ui/images.h"
#include "ui/layout_math.h"
#include "ui/progress.h"
#include "ui/search_field.h"
#include "ui/top_bar_parts.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr TextStyle title_style = text_styles::fullscreen_title;
constexpr TextStyle interval_style = text_styles::interval_caption;
constexpr float control_height = 36;
constexpr float exit_min_width = 110;
constexpr float play_min_width = 90;
constexpr float slider_width = 100;
constexpr float slider_height = metrics::row_height;
constexpr float search_width_here = 240;
constexpr float control_gap = metrics::bar_control_gap;
constexpr float group_gap = metrics::bar_group_gap;

ButtonContent exit_content(const Labels& labels, const SvgPicture& arrow) {
    ButtonContent content;
    content.text = labels.exit_button;
    content.text_style = text_styles::fullscreen_control;
    content.picture = &arrow;
    // The arrow is scaled to fit a square of side `exit_picture_box`.
    content.picture_size = fit_within(arrow, exit_picture_box, exit_picture_box);
    return content;
}

// A button of the bar, at least `min_width` wide, placed from the left; true when clicked.
bool bar_button(Row& row, std::string_view id, const ButtonContent& content, float min_width,
                WindowShell& shell) {
    // The button takes its content's size but no less than `min_width` by `control_height`; the
    // same call sizes `fixed` in top_bar, so the measured and drawn widths agree.
    const ImVec2 size = button_size(content, ImVec2(min_width, control_height));
    place_left(row, size);
    const bool clicked = button(shell, id, content, size);
    // The test name is the id with "_button" added: "exit" becomes "exit_button".
    note_item(shell, std::string(id) + "_button");
    return clicked;
}

void interval_label(Row& row, const Labels& labels, WindowShell& shell) {
    place_left(row, text_size(labels.interval_label, interval_style));
    label(labels.interval_label, interval_style, palette::text_secondary);
    note_item(shell, "interval_label");
}

// One decimal place, so an interval of 2 seconds reads "2.0"; top_bar measures this same text, so
// the measured width matches what is drawn.
std::string interval_value_text(float seconds) {
    char value[32];
    std::snprintf(value, sizeof value, "%.1f", static_cast<double>(seconds));
    return value;
}

// Slider, 4 points, then the value; `widths[interval]` in top_bar adds up this same sequence plus
// the gap after it.
void interval_slider_and_value(Row& row, DraveloApp& app, WindowShell& shell) {
    place_left(row, ImVec2(slider_width, slider_height));
    step_slider("interval", app.settings.auto_scroll_interval, min_interval, max_interval,
                interval_step, slider_width);
    note_item(shell, "interval_slider");
    space_left(row, 4);
    const std::string value = interval_value_text(app.settings.auto_scroll_interval);
    place_left(row, text_size(value, interval_style));
    label(value, interval_style, palette::text_tertiary);
    note_item(shell, "interval_value");
}

ButtonContent play_content(const DraveloApp& app, const Labels& labels) {
    ButtonContent content;
    // The one button starts and stops: its text follows `auto_scroll`, and a click flips it.
    content.text = app.settings.auto_scroll ? labels.stop_button : labels.play_button;
    content.text_style = text_styles::fullscreen_control;
    return content;
}

// The bar's parts that give way when the row is short of room, first to go first. The
// exit and play buttons and the position always stay: without them the mode could not
// be left, the cards not started, nor the place told.
enum GiveWay : std::size_t {
    keys_hint,
    title,
    interval_caption,
    icon,
    interval,
    switches,
    search,
    optional_parts
};

void top_bar(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const SvgPicture arrow = arrow_left_picture();
    const ButtonContent exit = exit_content(labels, arrow);
    const ButtonContent play = play_content(app, labels);
    const float gap = item_spacing();

    // Each width holds the gaps that come and go with its part.
    const float position =
        text_size(position_text(app.settings.index, app.filtered.size()), text_styles::bar_position)
            .x;
    // The parts that always show: exit, its control gap, play, then the position, each with the
    // item spacing after it.
    const float fixed = button_size(exit, ImVec2(exit_min_width, control_height)).x + gap +
                        control_gap + button_size(play, ImVec2(play_min_width, control_height)).x +
                        gap + position + gap;
    float widths[optional_parts];
    // Each extra amount mirrors a space drawn next to the part: 24 after the title, 4 after the
    // caption, `group_gap` after the icon.
    widths[keys_hint] = group_gap + keys_hint_width(labels) + gap;
    widths[title] = text_size(labels.title, title_style).x + gap + 24;
    widths[interval_caption] = text_size(labels.interval_label, interval_style).x + gap + 4;
    widths[icon] = icon_side + gap + group_gap;
    widths[interval] =
        slider_width + gap + 4 +
        text_size(interval_value_text(app.settings.auto_scroll_interval), interval_style).x + gap +
        control_gap;
    widths[switches] = group_gap + switches_width(labels) + gap;
    widths[search] = group_gap + search_width_here + gap;
    // `left_out` counts how many parts, from the first, must go; a value of 2 hides the keys hint
    // and the title, and 0 shows everything.
    const std::size_t left_out = parts_left_out(fixed, widths, ImGui::GetContentRegionAvail().x);
    const auto shows = [&](GiveWay part) { return part >= left_out; };

    // The row is as tall as the icon when the icon shows, otherwise as tall as the controls.
    Row row = begin_row(shows(icon) ? icon_side : control_height);
    if (shows(icon)) {
        place_left(row, ImVec2(icon_side, icon_side));
        draw_picture(shell, icon_picture(), ImVec2(icon_side, icon_side));
        note_item(shell, "icon");
        space_left(row, group_gap);
    }
    if (shows(title)) {
        place_left(row, text_size(labels.title, title_style));
        label(labels.title, title_style, palette::text);
        note_item(shell, "title");
        space_left(row, 24);
    }
    // A click only clears the app's full-screen mode; the frame driver sees the change after the
    // frame and resizes the window.
    if (bar_button(row, "exit", exit, exit_min_width, shell))
        set_fullscreen(app, false);
    space_left(row, control_gap);
    if (shows(interval_caption)) {
        interval_label(row, labels, shell);
        space_left(row, 4);
    }
    if (shows(interval)) {
        interval_slider_and_value(row, app, shell);
        space_left(row, control_gap);
    }
    if (bar_button(row, "play", play, play_min_width, shell))
        set_auto_scroll(app, !app.settings.auto_scroll);

    // From here parts are placed from the right edge inward, so the position sits rightmost, then
    // the search, the keys hint and the switches.
    position_text_right(row, app, shell);
    if (shows(search)) {
        space_right(row, group_gap);
        place_right(row, ImVec2(search_width_here, control_height));
        draw_search_field(app, labels, shell, ImVec2(search_width_here, control_height));
    }
    if (shows(keys_hint)) {
        space_right(row, group_gap);
        keys_hint_right(row, labels, shell);
    }
    if (shows(switches)) {
        space_right(row, group_gap);
        switches_right(row, app, labels, shell);
    }
    end_row(row);
}

void empty_message(const Labels& labels, WindowShell& shell) {
    space_down(40);
    const float available = ImGui::GetContentRegionAvail().x;
    const float width = text_size(labels.empty_message, text_styles::fullscreen_empty_message).x;
    // Centred in the available width; text wider than the column starts at the left edge instead
    // of before it.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (available - width) / 2));
    label(labels.empty_message, text_styles::fullscreen_empty_message, palette::text_secondary);
    note_item(shell, "empty_message");
}

} // namespace

void draw_fullscreen_layout(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    // Nothing selected: no bar at all; Escape still leaves the mode.
    if (app.filtered.empty()) {
        // Returning here keeps the bar, whose position text reads the current index, from being
        // drawn with nothing selected.
        empty_message(labels, shell);
        return;
    }
    top_bar(app, labels, shell);
    if (app.filtered.empty())
        return; // the search just emptied the selection; the next frame shows the message
    space_down(20);
    draw_progress(app, ImGui::GetContentRegionAvail().x, shell);
    space_down(24);
    // draw_card_column needs a non-empty selection, which the check just above makes sure of.
    draw_card_column(app, labels, shell, fullscreen_card_column);
}

} // namespace dravelo
