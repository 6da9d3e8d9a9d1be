// The row placement of the top bars and the items both bars share.
#include "ui/top_bar_parts.h"

#include <algorithm>
#include <string>

#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/layout_math.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

// Only the height is centred here: an item 20 high in a row 32 high starts 6 below the row's top,
// while `x` is the item's left edge as the caller worked it out.
void place_at(const Row& row, float x, ImVec2 size) {
    ImGui::SetCursorScreenPos(ImVec2(x, row.start.y + (row.height - size.y) / 2));
}

// The size the check box widget takes: box, gap, caption; an interactive row high.
ImVec2 checkbox_size(std::string_view caption) {
    // The same sum the checkbox widget uses for its own item, so the room reserved here is the
    // room it takes.
    const ImVec2 caption_size = text_size(caption, text_styles::checkbox_caption);
    return {metrics::checkbox_box + metrics::icon_gap + caption_size.x,
            std::max(caption_size.y, metrics::row_height)};
}

// The check box must be drawn before note_item, which records the rectangle of the last item
// drawn.
void switch_right(Row& row, std::string_view caption, bool& value, WindowShell& shell,
                  std::string_view name) {
    place_right(row, checkbox_size(caption));
    checkbox(caption, value);
    note_item(shell, name);
}

} // namespace

float item_spacing() {
    return ImGui::GetStyle().ItemSpacing.x;
}

Row begin_row(float tallest) {
    Row row;
    row.start = ImGui::GetCursorScreenPos();
    row.height = std::max(tallest, metrics::row_height);
    row.next_left = row.start.x;
    // The right end is the available content width from the cursor, so a narrowed content region
    // narrows the row too.
    row.next_right = row.start.x + ImGui::GetContentRegionAvail().x;
    return row;
}

void place_left(Row& row, ImVec2 size) {
    place_at(row, row.next_left, size);
    row.next_left += size.x + item_spacing();
}

// The edge moves by the size first, so place_at gets the item's left edge: with next_right at 500,
// a width of 80 and spacing of 8, the item starts at 420 and the next one from the right ends at
// 412.
void place_right(Row& row, ImVec2 size) {
    row.next_right -= size.x;
    place_at(row, row.next_right, size);
    row.next_right -= item_spacing();
}

void space_left(Row& row, float points) {
    row.next_left += points;
}

void space_right(Row& row, float points) {
    row.next_right -= points;
}

float row_remaining(const Row& row) {
    return row.next_right - row.next_left;
}

void end_row(const Row& row) {
    // Going back to the start and reserving a zero-wide dummy of the row's height makes the
    // toolkit move its cursor below the whole row, however the items were positioned inside it.
    ImGui::SetCursorScreenPos(row.start);
    ImGui::Dummy(ImVec2(0, row.height));
}

void position_text_right(Row& row, const DraveloApp& app, WindowShell& shell) {
    const std::string text = position_text(app.settings.index, app.filtered.size());
    place_right(row, text_size(text, text_styles::bar_position));
    label(text, text_styles::bar_position, palette::text_secondary);
    note_item(shell, "position_text");
}

void keys_hint_right(Row& row, const Labels& labels, WindowShell& shell) {
    place_right(row, text_size(labels.keys_hint, text_styles::keys_hint));
    label(labels.keys_hint, text_styles::keys_hint, palette::text_tertiary);
    note_item(shell, "keys_hint");
}

float keys_hint_width(const Labels& labels) {
    return text_size(labels.keys_hint, text_styles::keys_hint).x;
}

void switches_right(Row& row, DraveloApp& app, const Labels& labels, WindowShell& shell) {
    switch_right(row, labels.transcription_toggle, app.settings.show_transcription, shell,
                 "transcription_checkbox");
    space_right(row, metrics::bar_control_gap);
    switch_right(row, labels.translation_toggle, app.settings.show_translation, shell,
                 "translation_checkbox");
}

float switches_width(const Labels& labels) {
    // Follows switches_right: one item spacing comes after the first box placed, and the spacing
    // after the second is not counted.
    return checkbox_size(labels.transcription_toggle).x + item_spacing() +
           metrics::bar_control_gap + checkbox_size(labels.translation_toggle).x;
}

void hint_and_switches_right(Row& row, DraveloApp& app, const Labels& labels, WindowShell& shell) {
    // The hint is tested together with the switches, but the switches are drawn either way.
    if (row_remaining(row) >= keys_hint_width(labels) + item_spacing() + metrics::bar_group_gap +
                                  switches_width(labels)) {
        keys_hint_right(row, labels, shell);
        space_right(row, metrics::bar_group_gap);
    }
    switches_right(row, app, labels, shell);
}

} // namespace dravelo
