// Searching the Spanish and English texts of the catalog.
#include "ui/search_field.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "app/selection.h"
#include "app/state_changes.h"
#include "labels/study_labels.h"
#include "theme/palette.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float clear_size = 24;  // the clear button's square
constexpr float clear_margin = 6; // between it and the field's right edge
constexpr float cross_half = 5;   // half the width of its cross

// A "×" over the right end of the field while it holds text. It takes no room in the
// layout, and the field beneath lets it have the pointer.
void clear_button(DraveloApp& app, WindowShell& shell, const ImRect& field) {
    ImGui::SetItemAllowOverlap();
    const ImVec2 min(field.Max.x - clear_margin - clear_size, field.GetCenter().y - clear_size / 2);
    const ImRect box(min, ImVec2(min.x + clear_size, min.y + clear_size));
    const ImGuiID id = ImGui::GetID("search_clear");
    if (!ImGui::ItemAdd(box, id))
        return;
    bool hovered = false, held = false;
    if (ImGui::ButtonBehavior(box, id, &hovered, &held))
        clear_search(app);
    // A cross of two strokes, sharper than the font's small "×".
    const ImVec2 centre = box.GetCenter();
    const ImU32 color = ImGui::GetColorU32(hovered ? palette::text : palette::text_secondary);
    ImDrawList* list = ImGui::GetWindowDrawList();
    list->AddLine(ImVec2(centre.x - cross_half, centre.y - cross_half),
                  ImVec2(centre.x + cross_half, centre.y + cross_half), color, 1.5f);
    list->AddLine(ImVec2(centre.x - cross_half, centre.y + cross_half),
                  ImVec2(centre.x + cross_half, centre.y - cross_half), color, 1.5f);
    if (hovered) {
        const std::string_view tip = study_labels_for(app.settings.ui_language).clear_search;
        ImGui::SetTooltip("%.*s", static_cast<int>(tip.size()), tip.data());
    }
    shell.note_control("search_clear", box.Min, box.Max);
}

} // namespace

void draw_search_field(DraveloApp& app, const Labels& labels, WindowShell& shell, ImVec2 size) {
    const bool changed =
        text_field("search", app.search_text, labels.search_hint, size, ImVec2(12, 8));
    note_item(shell, "search_field");
    const ImRect field(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    if (changed)
        apply_filter(app);
    if (!app.search_text.empty())
        clear_button(app, shell, field);
}

} // namespace dravelo
