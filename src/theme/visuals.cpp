// The dark theme: palette, widget looks and spacing.
#include "theme/visuals.h"

#include <imgui.h>

#include "theme/metrics.h"
#include "theme/palette.h"

namespace dravelo {
namespace {

// Unpacks to the 0..1 float channels that style.Colors holds.
ImVec4 color(ImU32 packed) {
    return ImGui::ColorConvertU32ToFloat4(packed);
}

} // namespace

// Starting from a fresh default style and then the dark colours gives every field not set below a
// known value, so any edit made to the style since the last call is replaced.
void setup_visuals(ImGuiStyle& style) {
    style = ImGuiStyle();
    ImGui::StyleColorsDark(&style);

    ImVec4* c = style.Colors;
    c[ImGuiCol_Text] = color(palette::text);
    c[ImGuiCol_TextDisabled] = color(palette::text_tertiary);
    c[ImGuiCol_WindowBg] = color(palette::window_fill);
    // Transparent, so a child window shows its parent's fill unless a caller pushes its own, as
    // the card does.
    c[ImGuiCol_ChildBg] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_PopupBg] = color(palette::window_fill);
    c[ImGuiCol_Border] = color(palette::outline);
    c[ImGuiCol_BorderShadow] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_FrameBg] = color(palette::widget_fill);
    c[ImGuiCol_FrameBgHovered] = color(palette::hovered_fill);
    c[ImGuiCol_FrameBgActive] = color(palette::outline);
    c[ImGuiCol_Button] = color(palette::button_face);
    c[ImGuiCol_ButtonHovered] = color(palette::button_face_hovered);
    c[ImGuiCol_ButtonActive] = color(palette::button_face_active);
    // Selected rows take the accent, while hovered and pressed rows reuse the button faces.
    c[ImGuiCol_Header] = color(palette::accent);
    c[ImGuiCol_HeaderHovered] = color(palette::button_face_hovered);
    c[ImGuiCol_HeaderActive] = color(palette::button_face_active);
    c[ImGuiCol_CheckMark] = color(palette::text);
    c[ImGuiCol_SliderGrab] = color(palette::text_secondary);
    c[ImGuiCol_SliderGrabActive] = color(palette::text);
    c[ImGuiCol_Separator] = color(palette::outline);
    c[ImGuiCol_SeparatorHovered] = color(palette::outline);
    c[ImGuiCol_SeparatorActive] = color(palette::outline);
    c[ImGuiCol_TextSelectedBg] = color(palette::accent);
    c[ImGuiCol_ScrollbarBg] = ImVec4(0, 0, 0, 0);
    c[ImGuiCol_ScrollbarGrab] = color(palette::outline);
    c[ImGuiCol_ScrollbarGrabHovered] = color(palette::text_tertiary);
    c[ImGuiCol_ScrollbarGrabActive] = color(palette::text_secondary);
    c[ImGuiCol_PlotHistogram] = color(palette::accent);
    c[ImGuiCol_TableRowBgAlt] = color(palette::side_panel_fill);
    c[ImGuiCol_NavHighlight] = color(palette::accent);

    style.FrameRounding = metrics::widget_rounding;
    style.PopupRounding = metrics::widget_rounding;
    style.GrabRounding = metrics::widget_rounding;
    style.ChildRounding = metrics::widget_rounding;
    style.ScrollbarRounding = metrics::widget_rounding;
    // Main windows are square and borderless, while frames and popups get a 1-point border drawn
    // in the outline colour.
    style.WindowRounding = 0;
    style.FrameBorderSize = 1;
    style.PopupBorderSize = 1;
    style.WindowBorderSize = 0;
    style.ChildBorderSize = 0;
    // Buttons add their own padding.
    style.FramePadding = ImVec2(4, metrics::frame_padding_y);
    style.ItemSpacing = ImVec2(8, 3);
    // The x gap is the space the toolkit leaves between a check box and its caption, so it uses
    // icon_gap.
    style.ItemInnerSpacing = ImVec2(metrics::icon_gap, 4);
    style.IndentSpacing = 18;
    style.ScrollbarSize = 10;
    style.GrabMinSize = 10;
    // Lets windows shrink to a single point; the card's inner region is likewise kept at least 1
    // wide.
    style.WindowMinSize = ImVec2(1, 1);
}

} // namespace dravelo
