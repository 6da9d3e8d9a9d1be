// The multi-line text editor of the notes: its text wraps by words at its inner width.
#pragma once

#include <string>
#include <string_view>

#include <imgui.h>

#include "text/text_editing.h"

namespace dravelo {

// An editor `rows` rows high in the field text style, with `margin` around its text;
// true when typing changed `text`. It shows `text` as the caller holds it, even while
// being typed in: a text changed by the caller is taken as it is.
bool text_editor(std::string_view id, std::string& text, std::string_view hint, float width,
                 int rows, ImVec2 margin);

// What the editor being typed in holds for itself (its text, cursor and selection);
// nullptr when none is.
const EditableText* active_text_editing();

} // namespace dravelo
