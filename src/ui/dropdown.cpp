// The theme's drop-down: ImGui's combo for the popup, drawn in the theme's widget looks.
#include "ui/dropdown.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "theme/metrics.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

using metrics::button_padding; // the drop-down's button is padded like every button
// ImGui pads its list sideways by the frame padding at the time of the combo;
// the list keeps the ordinary window margin of 8 that way.
constexpr float list_margin = 8;
constexpr TextStyle text_style = text_styles::category_choice;
constexpr float entry_height = 24;
constexpr float list_max_height = 200;
constexpr float arrow_width = 8, arrow_height = 4;

struct Look {
    ImU32 fill, outline, foreground;
};

// The theme's widget looks; an open drop-down has a look of its own.
Look button_look(bool open, bool hovered, bool active) {
    if (open)
        return {palette::open_fill, palette::outline, palette::text_secondary};
    if (active)
        return {palette::outline, palette::outline, palette::text};
    if (hovered)
        return {palette::hovered_fill, palette::accent, palette::text};
    return {palette::widget_fill, palette::outline, palette::text_secondary};
}

void draw_button_face(ImDrawList* list, ImVec2 min, ImVec2 max, std::string_view preview,
                      const Look& look) {
    const float rounding = ImGui::GetStyle().FrameRounding;
    list->AddRectFilled(min, max, ImGui::GetColorU32(look.fill), rounding);
    list->AddRect(min, max, ImGui::GetColorU32(look.outline), rounding, 0, 1.0f);

    const float center_y = (min.y + max.y) / 2;
    const float arrow_right = max.x - button_padding.x;
    const float arrow_left = arrow_right - arrow_width;
    list->AddTriangleFilled(ImVec2(arrow_left, center_y - arrow_height / 2),
                            ImVec2(arrow_right, center_y - arrow_height / 2),
                            ImVec2((arrow_left + arrow_right) / 2, center_y + arrow_height / 2),
                            ImGui::GetColorU32(look.foreground));

    // A long category is cut before the arrow.
    const ImVec4 clip(min.x + button_padding.x, min.y, arrow_left - button_padding.x / 2, max.y);
    const ImVec2 extent = text_size(preview, text_style);
    list->AddText(baked_font(text_style), text_style.size,
                  ImVec2(min.x + button_padding.x, std::round(center_y - extent.y / 2)),
                  ImGui::GetColorU32(palette::text), preview.data(),
                  preview.data() + preview.size(), 0.0f, &clip);
}

} // namespace

bool dropdown_entry(std::string_view text, bool selected, int id, std::string_view name,
                    WindowShell& shell) {
    // Entries fill the list's width; a longer text widens the whole list.
    const float width = std::max(ImGui::GetContentRegionAvail().x,
                                 text_size(text, text_style).x + 2 * button_padding.x);
    ImGui::PushID(id); // two entries may read alike
    const bool clicked = selectable(text, selected, ImVec2(width, entry_height), text_style);
    ImGui::PopID();
    note_item(shell, name);
    return clicked;
}

float dropdown_height() {
    return ImGui::GetFontSize() + 2 * button_padding.y;
}

bool begin_dropdown(std::string_view id, std::string_view preview, std::string_view name,
                    float width, WindowShell& shell) {
    width = std::max(1.0f, width);
    ImDrawList* list = ImGui::GetWindowDrawList();
    // Where ImGui puts the combo's frame: once the popup is open it is the current
    // window, so the rectangle is known here rather than asked for afterwards.
    const ImVec2 min = ImGui::GetCursorScreenPos();
    const ImVec2 max(min.x + width, min.y + dropdown_height());

    // ImGui keeps the open state and places the popup; its own drawing of the
    // button is made invisible and the button is drawn below in the theme's look.
    // Only the vertical padding counts for the combo: the text is drawn below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(list_margin, button_padding.y));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, IM_COL32(0, 0, 0, 0));
    ImGui::SetNextItemWidth(width);
    ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(FLT_MAX, list_max_height));
    const std::string label = "##" + std::string(id);
    const bool open = ImGui::BeginCombo(label.c_str(), "", ImGuiComboFlags_NoArrowButton);
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar(2);
    shell.note_control(name, min, max);

    if (!open) {
        // A closed combo leaves the constraints unused: they must not reach the next window.
        GImGui->NextWindowData.ClearFlags();
        draw_button_face(list, min, max, preview,
                         button_look(false, ImGui::IsItemHovered(), ImGui::IsItemActive()));
        return false;
    }
    draw_button_face(list, min, max, preview, button_look(true, false, false));
    return true;
}

} // namespace dravelo
