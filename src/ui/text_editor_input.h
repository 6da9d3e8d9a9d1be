// What the note editor takes from the pointer and the keyboard in a frame in which it
// has the keyboard.
#pragma once

#include "ui/text_area.h"
#include "ui/text_editor_memory.h"

namespace dravelo {

// A click (`clicked`: pressed on the editor in this frame) or a drag, typed characters
// unless the editor was just reached by Tab (what came with the Tab is not for it), and
// one key a frame, as in the toolkit's editor. True when any of them moved the cursor or
// changed the text; a page up or down also asks to scroll by a page, into `scroll_by`.
bool take_input(const TextArea& area, bool clicked, bool tabbed_in, TextEditorMemory& memory,
                float& scroll_by);

} // namespace dravelo
