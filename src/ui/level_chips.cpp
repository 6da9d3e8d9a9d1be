// The level chips: a tinted frame per level with its name and its number of entries.
#include "ui/level_chips.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <imgui.h>

#include "app/filters.h"
#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float margin_x = 12;
constexpr float margin_y = 8;
constexpr float rounding = metrics::widget_rounding;
constexpr TextStyle name_style = text_styles::level_chip_name;
constexpr TextStyle count_style = text_styles::level_chip_count;
constexpr float name_gap = 8; // on top of the ordinary spacing across a row

bool contains(const std::vector<Level>& levels, Level level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

} // namespace

bool draw_level_chip(Level level, std::size_t count, std::vector<Level>& active_levels,
                     WindowShell& shell) {
    // The chip is drawn from the state before this frame's click.
    const bool active = contains(active_levels, level);
    const std::string name(level_name(level));
    const std::string count_text = std::to_string(count);
    const ImVec2 name_extent = text_size(name, name_style);
    const ImVec2 count_extent = text_size(count_text, count_style);
    const float row_height = std::max(name_extent.y, count_extent.y);
    const ImVec2 size(std::max(1.0f, ImGui::GetContentRegionAvail().x), row_height + 2 * margin_y);

    // One button over the whole chip, so that a click anywhere on it counts.
    ImGui::PushID(name.c_str());
    const bool clicked = ImGui::InvisibleButton("level_chip", size);
    ImGui::PopID();
    note_item(shell, "level_chip_" + name);
    if (ImGui::IsItemHovered())
        ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    const palette::AccentComponents accent = palette::level_accent(level);
    const ImU32 accent_color = palette::opaque_accent(accent);
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddRectFilled(
        min, max, ImGui::GetColorU32(active ? palette::accent_tint(accent) : palette::widget_fill),
        rounding);
    list->AddRect(min, max, ImGui::GetColorU32(active ? accent_color : palette::outline), rounding,
                  0, 1.0f);

    // One row, vertically centred: the name in the accent (also when inactive), then the count.
    const float center_y = min.y + size.y / 2;
    const float name_x = min.x + margin_x;
    list->AddText(baked_font(name_style), name_style.size,
                  ImVec2(name_x, std::round(center_y - name_extent.y / 2)),
                  ImGui::GetColorU32(accent_color), name.c_str());
    const float count_x = name_x + name_extent.x + ImGui::GetStyle().ItemSpacing.x + name_gap;
    list->AddText(baked_font(count_style), count_style.size,
                  ImVec2(count_x, std::round(center_y - count_extent.y / 2)),
                  ImGui::GetColorU32(palette::text_tertiary), count_text.c_str());

    return clicked && toggle_level(active_levels, level);
}

} // namespace dravelo
