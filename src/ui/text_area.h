// The note editor's text area: the child window its text scrolls in, and how its text is
// measured and laid out there in a frame.
#pragma once

#include <string_view>

#include <imgui.h>
#include <imgui_internal.h>

#include "text/line_wrap.h"
#include "text/text_editing.h"

namespace dravelo {

struct TextArea {
    ImGuiWindow* window; // the child window that clips and scrolls the text
    ImRect view;         // its inner rectangle, without the scroll bar
    ImFont* font;
    float line_height; // the font size, as the toolkit's editor spaces lines
    LineLayout layout; // wrapped at the view's width
};

// The text area of the current window, in the current font.
TextArea current_text_area();

WrappedText wrap(const TextArea& area, std::string_view text);

// Where the first line starts on screen, scrolled.
ImVec2 text_origin(const TextArea& area);

} // namespace dravelo
