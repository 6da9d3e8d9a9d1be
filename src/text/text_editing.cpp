// The editing model of the note editor, free of any toolkit.
#include "text/text_editing.h"

#include <algorithm>

#include "text/unicode.h"

namespace dravelo {
namespace {

// Enough steps back for any session with a note; older ones are dropped.
constexpr std::size_t history_limit = 200;

// Every cursor change goes through here. It drops the aimed column, so the next move up or down
// measures afresh. It also ends the typing run, so typing after a click or an arrow key starts a
// new undo step.
void set_cursor(EditableText& editing, std::size_t cursor, bool extend) {
    editing.cursor = cursor;
    if (!extend)
        editing.anchor = cursor;
    editing.preferred_x.reset();
    editing.history.typing = false;
}

// Replaces `range` with `inserted` and records it; the cursor ends after the insertion.
void replace(EditableText& editing, TextRange range, std::string_view inserted, bool typing) {
    // An empty range with nothing inserted changes nothing, so it records no step and keeps the
    // redo list.
    if (range.begin == range.end && inserted.empty())
        return;
    EditHistory& history = editing.history;
    // Typing joins the last step only when nothing is replaced and it lands right after that
    // step's insertion. For example, a step with at 10 and inserted "ab" is joined by typing at
    // 12.
    const bool joins = typing && history.typing && range.begin == range.end &&
                       !history.undo.empty() &&
                       history.undo.back().at + history.undo.back().inserted.size() == range.begin;
    if (joins) {
        // A joined step keeps its first cursor_before, so one undo removes the whole run of
        // typing.
        history.undo.back().inserted += inserted;
    } else {
        // The cursor and anchor from before the edit are stored, so undo can restore the selection
        // as it was.
        history.undo.push_back({range.begin,
                                editing.text.substr(range.begin, range.end - range.begin),
                                std::string(inserted), editing.cursor, editing.anchor});
        // The 201st step pushes out the oldest one, so the list stays at history_limit.
        if (history.undo.size() > history_limit)
            history.undo.erase(history.undo.begin());
    }
    // Any new edit empties redo, because its steps apply to the text as it was before this change.
    history.redo.clear();
    editing.text.replace(range.begin, range.end - range.begin, inserted);
    // Inserted marks may join the cluster after them: the cursor goes past all of it.
    set_cursor(editing, grapheme_boundary_at_or_after(editing.text, range.begin + inserted.size()),
               false);
    // This is set after set_cursor, which clears the flag, so the next typing can join this step.
    history.typing = typing;
}

// Where a move by `rows` lines from the cursor lands, aiming at `x`; beyond the first or
// the last line it goes to the text's start or end.
std::size_t offset_rows_away(const EditableText& editing, const WrappedText& wrapped, long rows,
                             float x) {
    const long line = static_cast<long>(line_of(wrapped, editing.cursor));
    const long last = static_cast<long>(wrapped.lines.size()) - 1;
    const long target = line + rows;
    if (target < 0 && line == 0)
        return 0;
    if (target > last && line == last)
        return editing.text.size();
    return offset_at(wrapped, static_cast<std::size_t>(std::clamp(target, 0L, last)), x);
}

} // namespace

// The line feed is checked first because 0x0A is below 0x20. Tab and carriage return fall under
// the 0x20 test and are refused. 0x7F to 0x9F covers DEL and the C1 controls.
bool is_insertable_character(char32_t code_point) {
    if (code_point == '\n')
        return true;
    if (code_point < 0x20 || (code_point >= 0x7F && code_point <= 0x9F))
        return false;
    if (code_point >= 0xD800 && code_point <= 0xDFFF)
        return false;
    return code_point <= 0x10FFFF && code_point != 0xFFFD;
}

std::string insertable_text(std::string_view text) {
    std::string kept;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter c = decode_character(text, at);
        // Ill-formed bytes decode with length 1, so each one is skipped on its own and the loop
        // always moves forward.
        if (c.code_point >= 0 && is_insertable_character(static_cast<char32_t>(c.code_point)))
            kept.append(text.substr(at, c.length));
        at += c.length;
    }
    return kept;
}

bool has_selection(const EditableText& editing) {
    return editing.cursor != editing.anchor;
}

TextRange selection(const EditableText& editing) {
    return {std::min(editing.cursor, editing.anchor), std::max(editing.cursor, editing.anchor)};
}

void move_cursor(EditableText& editing, Motion motion, bool extend, const LineLayout& layout) {
    const std::string_view text = editing.text;
    // Collapsing applies only to the grapheme moves, which stop at the selection's ends. Other
    // moves start from the cursor and drop the anchor through set_cursor.
    const bool collapse = !extend && has_selection(editing);
    std::size_t target = editing.cursor;
    switch (motion) {
    case Motion::previous_grapheme:
        target =
            collapse ? selection(editing).begin : previous_grapheme_boundary(text, editing.cursor);
        break;
    case Motion::next_grapheme:
        target = collapse ? selection(editing).end : next_grapheme_boundary(text, editing.cursor);
        break;
    case Motion::previous_word: target = previous_word_start(text, editing.cursor); break;
    case Motion::next_word: target = next_word_start(text, editing.cursor); break;
    case Motion::text_start: target = 0; break;
    case Motion::text_end: target = text.size(); break;
    case Motion::line_start:
    case Motion::line_end: {
        // The whole text is wrapped again on every move by line.
        const WrappedText wrapped = wrap_text(text, layout.width, layout.advance);
        const std::size_t line = line_of(wrapped, editing.cursor);
        target =
            motion == Motion::line_start ? wrapped.lines[line].begin : last_position(wrapped, line);
        break;
    }
    case Motion::line_up:
    case Motion::line_down:
    case Motion::page_up:
    case Motion::page_down: {
        const WrappedText wrapped = wrap_text(text, layout.width, layout.advance);
        // The first of a run of vertical moves measures the cursor's x. Later moves reuse it, so
        // crossing a short line does not pull the column left.
        const float x = editing.preferred_x.value_or(x_of(wrapped, editing.cursor));
        // A page_rows of zero or less still moves one line.
        const long page = std::max(layout.page_rows, 1);
        const long rows = motion == Motion::line_up     ? -1
                          : motion == Motion::line_down ? 1
                          : motion == Motion::page_up   ? -page
                                                        : page;
        set_cursor(editing, offset_rows_away(editing, wrapped, rows, x), extend);
        // This is set after set_cursor, which resets it, so the next vertical move keeps aiming at
        // the same x.
        editing.preferred_x = x;
        return;
    }
    }
    set_cursor(editing, target, extend);
}

void place_cursor(EditableText& editing, std::size_t offset, bool extend) {
    set_cursor(editing, grapheme_boundary_at_or_before(editing.text, offset), extend);
}

void select_word(EditableText& editing, std::size_t offset) {
    // The first call puts the anchor at the word's start. The second leaves the anchor there and
    // puts the cursor at the word's end.
    const TextRange word = word_at(editing.text, offset);
    set_cursor(editing, word.begin, false);
    set_cursor(editing, word.end, true);
}

void select_all(EditableText& editing) {
    set_cursor(editing, 0, false);
    set_cursor(editing, editing.text.size(), true);
}

namespace {

// Nothing insertable leaves the selection as it is.
void insert(EditableText& editing, std::string_view text, bool typing) {
    // Text that filters to nothing, such as only control characters, records no step.
    const std::string kept = insertable_text(text);
    if (!kept.empty())
        replace(editing, selection(editing), kept, typing);
}

} // namespace

void type_text(EditableText& editing, std::string_view typed) {
    insert(editing, typed, true);
}

void paste_text(EditableText& editing, std::string_view pasted) {
    insert(editing, pasted, false);
}

void erase_selection(EditableText& editing) {
    replace(editing, selection(editing), "", false);
}

void erase_backward(EditableText& editing, bool by_word) {
    if (has_selection(editing))
        return erase_selection(editing);
    const std::size_t begin = by_word ? previous_word_start(editing.text, editing.cursor)
                                      : previous_grapheme_boundary(editing.text, editing.cursor);
    // When begin equals the cursor the range is empty, and replace returns without recording
    // anything.
    replace(editing, {begin, editing.cursor}, "", false);
}

void erase_forward(EditableText& editing, bool by_word) {
    if (has_selection(editing))
        return erase_selection(editing);
    const std::size_t end = by_word ? next_word_start(editing.text, editing.cursor)
                                    : next_grapheme_boundary(editing.text, editing.cursor);
    replace(editing, {editing.cursor, end}, "", false);
}

void undo(EditableText& editing) {
    EditHistory& history = editing.history;
    if (history.undo.empty())
        return;
    // The change's inserted bytes are swapped back for its removed bytes. The anchor is set before
    // the cursor so the old selection comes back. set_cursor also ends typing, so typing after an
    // undo never joins an older step.
    TextChange change = std::move(history.undo.back());
    history.undo.pop_back();
    editing.text.replace(change.at, change.inserted.size(), change.removed);
    set_cursor(editing, change.anchor_before, false);
    set_cursor(editing, change.cursor_before, true);
    history.redo.push_back(std::move(change));
}

void redo(EditableText& editing) {
    EditHistory& history = editing.history;
    if (history.redo.empty())
        return;
    TextChange change = std::move(history.redo.back());
    history.redo.pop_back();
    editing.text.replace(change.at, change.removed.size(), change.inserted);
    // As in replace, the cursor goes past the cluster that the reinserted text may have joined.
    set_cursor(editing,
               grapheme_boundary_at_or_after(editing.text, change.at + change.inserted.size()),
               false);
    history.undo.push_back(std::move(change));
}

void adopt_text(EditableText& editing, std::string_view text) {
    // An unchanged text keeps its history.
    if (editing.text == text)
        return;
    editing.text = text;
    editing.history = {};
    // The cursor is snapped before the first set_cursor call, because that call overwrites
    // editing.cursor with the anchor.
    const std::size_t cursor = grapheme_boundary_at_or_before(editing.text, editing.cursor);
    set_cursor(editing, grapheme_boundary_at_or_before(editing.text, editing.anchor), false);
    set_cursor(editing, cursor, true);
}

} // namespace dravelo
