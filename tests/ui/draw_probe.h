// Running a frame that draws only the given widgets, and reading back what was drawn.
#pragma once

#include <set>

#include <imgui.h>

namespace dravelo::testing {

// One frame with a plain window over the display in which `draw` runs.
template <class Draw>
void draw_frame(Draw draw, ImVec2 mouse = ImVec2(-1000, -1000), bool mouse_down = false) {
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = 1.0f / 60.0f;
    io.MousePos = mouse;
    io.MouseDown[0] = mouse_down;
    ImGui::NewFrame();
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(io.DisplaySize);
    ImGui::Begin("probe", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    draw();
    ImGui::End();
    ImGui::Render();
}

// Every colour of every vertex drawn in the last frame.
inline std::set<ImU32> drawn_colors() {
    std::set<ImU32> colors;
    const ImDrawData* data = ImGui::GetDrawData();
    for (int list = 0; list < data->CmdListsCount; ++list)
        for (const ImDrawVert& vertex : data->CmdLists[list]->VtxBuffer)
            colors.insert(vertex.col);
    return colors;
}

} // namespace dravelo::testing
