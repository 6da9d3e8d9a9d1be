// The expression card.
#include "ui/card.h"

namespace dravelo {

void show_card(DraveloApp&, const Expression&, palette::AccentComponents, const Labels&, WindowShell&, ImVec2 size) {
    ImGui::Dummy(size);
}

} // namespace dravelo
