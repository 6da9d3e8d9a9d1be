// The normal layout: top bar, progress and search, then the card and the navigation
// row, or a message when nothing is selected.
#include "ui/normal_layout.h"

#include <algorithm>

#include "text/unicode.h"
#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/card_column.h"
#include "ui/layout_math.h"
#include "ui/progress.h"
#include "ui/search_field.h"
#include "ui/top_bar_parts.h"
#include "ui/undo_notice.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float right_group_min_width = 640;
constexpr float wide_from = 640; // narrower areas stack the progress bar over the search field
constexpr float search_height = 38;
constexpr float progress_area_height = 24;
constexpr float progress_bar_height = metrics::row_height;

void top_bar(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const ImVec2 title = text_size(labels.title, text_styles::normal_title);
    Row row = begin_row(title.y);
    place_left(row, title);
    label(labels.title, text_styles::normal_title, palette::text);
    note_item(shell, "title");
    // A narrow area keeps only the title; the right group would crowd it.
    if (row_remaining(row) >= right_group_min_width) {
        if (!app.filtered.empty()) {
            position_text_right(row, app, shell);
            space_right(row, metrics::bar_group_gap);
        }
        hint_and_switches_right(row, app, labels, shell);
    }
    undo_notice_left(row, app, shell);
    end_row(row);
}

void progress_and_search(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const float available = ImGui::GetContentRegionAvail().x;
    if (available < wide_from) {
        draw_progress(app, available, shell);
        space_down(8);
        draw_search_field(app, labels, shell,
                          ImVec2(ImGui::GetContentRegionAvail().x, search_height));
        return;
    }
    const float search = search_width(available);
    const float bar = progress_width(available);
    Row row = begin_row(search_height);
    // The bar sits in the middle of its 24-point sub-area, which sits in the middle of the row.
    place_left(row, ImVec2(bar, progress_area_height));
    const ImVec2 area = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(
        ImVec2(area.x, area.y + (progress_area_height - progress_bar_height) / 2));
    draw_progress(app, bar, shell);
    // Flush with the right edge: the 12 between them is the whole gap, so the row
    // fits its width exactly instead of running into the margin.
    place_right(row, ImVec2(search, search_height));
    draw_search_field(app, labels, shell, ImVec2(search, search_height));
    end_row(row);
}

void empty_message(const DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const bool searching = !trim(app.search_text).empty();
    const std::string& message = searching ? labels.no_match_message : labels.empty_message;
    const float available = ImGui::GetContentRegionAvail().x;
    const float width = text_size(message, text_styles::normal_empty_message).x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (available - width) / 2));
    label(message, text_styles::normal_empty_message, palette::text_secondary);
    note_item(shell, "empty_message");
}

} // namespace

void draw_normal_layout(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    top_bar(app, labels, shell);
    space_down(16);
    progress_and_search(app, labels, shell);
    if (!app.filtered.empty()) {
        space_down(20);
        draw_card_column(app, labels, shell, normal_card_column);
    } else {
        space_down(24);
        empty_message(app, labels, shell);
    }
}

} // namespace dravelo
