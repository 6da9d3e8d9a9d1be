// A thin scroll bar drawn in the margin beside a scroll area instead of inside it, so
// that the area's content keeps its whole width whether it scrolls or not.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include "ui/window_shell.h"

namespace dravelo {

// How far the scroll area at hand is scrolled; taken inside it.
struct ScrollExtent {
    ImGuiWindow* window = nullptr;
    ImRect area;
    float scroll = 0;
    float scroll_max = 0;
};

// Call as the last thing inside a scroll area opened without its own scroll bar.
ScrollExtent current_scroll_extent();

// After the area has ended: the bar along its right edge, `gap` points right of it,
// when its content is taller than the area. Pressed or dragged, the bar scrolls it.
void draw_overlay_scroll_bar(const ScrollExtent& extent, float gap, WindowShell& shell);

} // namespace dravelo
