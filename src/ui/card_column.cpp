// The card area, centred, with the navigation row under it.
#include "ui/card_column.h"

#include <algorithm>

#include <imgui.h>

#include "app/selection.h"
#include "ui/layout_accent.h"
#include "ui/layout_math.h"
#include "ui/widgets.h"

namespace dravelo {

void draw_card_area(DraveloApp& app, const Expression& expression, palette::AccentComponents accent,
                    const CardView& view, const Labels& labels, WindowShell& shell,
                    const CardColumn& column) {
    const ImVec2 available = ImGui::GetContentRegionAvail();
    const Size2 area =
        card_area(available.x, available.y, column.card_max_width, column.below_card);
    const ImVec2 size(area.width, area.height);
    const ImVec2 start = ImGui::GetCursorScreenPos();
    const ImVec2 at(start.x + std::max(0.0f, (available.x - size.x) / 2), start.y);
    ImGui::SetCursorScreenPos(at);
    draw_card(app, expression, accent, labels, shell, size, view);
    // The area is what the layout reserved, whatever the card drew inside it.
    ImGui::SetCursorScreenPos(at);
    ImGui::Dummy(size);
    note_item(shell, "card_area");
    space_down(column.space_before_row);
}

void draw_card_column(DraveloApp& app, const Labels& labels, WindowShell& shell,
                      const CardColumn& column) {
    // In the catalog, which never changes: the card may rebuild the selection it came from.
    const Expression& expression = *browse_card(app);
    draw_card_area(app, expression, layout_accent(app), browse_view(app), labels, shell, column);
    draw_navigation_row(app, labels, shell, column.navigation);
}

} // namespace dravelo
