// A drop-down list in the theme's looks.
#pragma once

#include <string_view>

#include "ui/window_shell.h"

namespace dravelo {

// The height of the drop-down's button.
float dropdown_height();

// The drop-down's button showing `preview`, `width` wide and known to the tests as
// `name`. True while its list is open: draw the entries, then call ImGui::EndCombo().
bool begin_dropdown(std::string_view id, std::string_view preview, std::string_view name,
                    float width, WindowShell& shell);

// One entry of the open list, filling its width; true when clicked.
bool dropdown_entry(std::string_view text, bool selected, int id, std::string_view name,
                    WindowShell& shell);

} // namespace dravelo
