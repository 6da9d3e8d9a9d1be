// The bar follows the pointer while pressed: its middle goes where the pointer is.
#include "ui/overlay_scroll_bar.h"

#include <algorithm>

#include "theme/palette.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float bar_width = 4;
constexpr float hit_width = 8; // wider than the bar, so that it is easy to take
constexpr float min_thumb = 24;

} // namespace

ScrollExtent current_scroll_extent() {
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // The window is kept so that the bar, drawn after the area has ended, can still scroll it.
    return {window, window->Rect(), window->Scroll.y, window->ScrollMax.y};
}

void draw_overlay_scroll_bar(const ScrollExtent& extent, float gap, WindowShell& shell) {
    // Nothing is drawn when there is no window or the content fits.
    if (extent.window == nullptr || extent.scroll_max <= 0)
        return;
    const float track_top = extent.area.Min.y;
    const float track_height = extent.area.GetHeight();
    const float content_height = track_height + extent.scroll_max;
    // The thumb follows the visible share of the content. Example: track 400, scroll_max 600: 400
    // × 400 / 1000 = 160, kept within 24 and the track height.
    const float thumb =
        std::min(track_height, std::max(min_thumb, track_height * track_height / content_height));
    const float travel = track_height - thumb;
    const float left = extent.area.Max.x + gap;

    const ImVec2 saved = ImGui::GetCursorScreenPos();
    // The 8-wide hit area is centred on the 4-wide bar, starting (8 − 4) / 2 = 2 to its left.
    ImGui::SetCursorScreenPos(ImVec2(left - (hit_width - bar_width) / 2, track_top));
    ImGui::InvisibleButton("##overlay_scroll_bar", ImVec2(hit_width, track_height));
    note_item(shell, "overlay_scroll_bar");
    const bool active = ImGui::IsItemActive();
    const bool hovered = ImGui::IsItemHovered();
    // The cursor is put back so that the hidden button does not shift the layout that follows.
    ImGui::SetCursorScreenPos(saved);
    if (active && travel > 0) {
        // Puts the thumb's middle under the pointer; travel > 0 guards the division.
        const float at = (ImGui::GetIO().MousePos.y - track_top - thumb / 2) / travel;
        ImGui::SetScrollY(extent.window, std::clamp(at, 0.0f, 1.0f) * extent.scroll_max);
    }

    const float top =
        track_top + travel * std::clamp(extent.scroll / extent.scroll_max, 0.0f, 1.0f);
    const ImVec2 min(left, top), max(left + bar_width, top + thumb);
    ImGui::GetWindowDrawList()->AddRectFilled(
        min, max, active || hovered ? palette::text_tertiary : palette::outline, bar_width / 2);
    // The thumb's rectangle is noted separately from the hit area.
    shell.note_control("overlay_scroll_thumb", min, max);
}

} // namespace dravelo
