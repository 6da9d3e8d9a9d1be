// Editing a text: a cursor and a selection anchor on grapheme boundaries, the moves
// and edits of a text editor, and an undo history in which consecutive typing is one step.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/boundaries.h"
#include "text/line_wrap.h"

namespace dravelo {

// One edit: `removed` at `at` gave way to `inserted`.
struct TextChange {
    std::size_t at = 0;
    std::string removed, inserted;
    std::size_t cursor_before = 0, anchor_before = 0;
};

struct EditHistory {
    std::vector<TextChange> undo; // the latest last
    std::vector<TextChange> redo; // the latest undone last
    bool typing = false;          // the last change was typing that more typing joins
};

struct EditableText {
    std::string text;
    std::size_t cursor = 0; // byte offsets on grapheme boundaries
    std::size_t anchor = 0; // the selection's other end; the cursor itself when nothing is selected
    std::optional<float> preferred_x; // where moves up and down aim, kept while they go on
    EditHistory history;
};

// How the text is laid out for moves by line and by page.
struct LineLayout {
    float width = 0;
    Advance advance;
    int page_rows = 1; // the lines that show at once
};

enum class Motion {
    previous_grapheme,
    next_grapheme,
    previous_word,
    next_word,
    line_up,
    line_down,
    page_up,
    page_down,
    line_start,
    line_end,
    text_start,
    text_end,
};

// What may go into the text: line feeds and what a keyboard types, but no other
// control character, no surrogate, nothing past U+10FFFF, and not U+FFFD, which
// stands for a character that was lost on the way.
bool is_insertable_character(char32_t code_point);

// The insertable characters of `text`; ill-formed bytes are left out too.
std::string insertable_text(std::string_view text);

bool has_selection(const EditableText& editing);
// The selected bytes, start before end.
TextRange selection(const EditableText& editing);

// Moves the cursor; with `extend` the anchor stays, so the selection grows or shrinks.
// Without it a selection collapses: a move by one character left or right stops at
// the selection's near end.
void move_cursor(EditableText& editing, Motion motion, bool extend, const LineLayout& layout);
// Puts the cursor at the boundary nearest to `offset`, as a click does.
void place_cursor(EditableText& editing, std::size_t offset, bool extend);
void select_word(EditableText& editing, std::size_t offset);
void select_all(EditableText& editing);

// The insertable part of typed text replaces the selection; typing right after typing
// joins its undo step.
void type_text(EditableText& editing, std::string_view typed);
// The insertable part of `pasted` replaces the selection, as an undo step of its own.
void paste_text(EditableText& editing, std::string_view pasted);
// Erases the selection or, without one, the character (or word) before or after the cursor.
void erase_backward(EditableText& editing, bool by_word);
void erase_forward(EditableText& editing, bool by_word);
void erase_selection(EditableText& editing);

void undo(EditableText& editing);
void redo(EditableText& editing);

// Takes a text that changed outside the editing: the cursor and the anchor stay
// where they were as far as the new text allows, and the history, which refers to
// the old text, is forgotten.
void adopt_text(EditableText& editing, std::string_view text);

} // namespace dravelo
