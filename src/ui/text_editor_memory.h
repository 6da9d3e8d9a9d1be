// What the note editor remembers from frame to frame: its own copy of the text with the
// cursor, the selection and the undo history, and the state of its caret and pointer.
#pragma once

#include <imgui.h>

#include "text/text_editing.h"

namespace dravelo {

// After an input the caret shows for 0.3 s, then 0.8 s of every 1.2 s, as the toolkit's:
// its time starts again from here.
inline constexpr float caret_rest = -0.3f;

struct TextEditorMemory {
    ImGuiID id = 0;        // the editor it belongs to: the one active last
    EditableText editing;  // that editor's text as it holds it, cursor, selection, history
    float caret_time = 0;  // seconds since the caret was last reset, as the toolkit counts them
    float wrap_width = 0;  // the width last wrapped at; when a scroll bar comes or goes it
                           // changes, and the caret is followed to where the text moved it
    bool dragging = false; // a press in the editor is selecting as the pointer moves
};

// The memory of the current toolkit context, made on first use. Only one editor is
// typed in at a time, so one memory serves them all, as in the toolkit's own editor.
TextEditorMemory& text_editor_memory();

} // namespace dravelo
