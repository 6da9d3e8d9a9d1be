// The editing model: moves, edits and the undo history. A state is written as its
// text with '|' at the cursor and '^' at the anchor when something is selected.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "text/text_editing.h"

namespace dravelo {
namespace {

// Takes '|' out first, then '^', so the anchor is found in text already without the cursor mark.
// For "a^bc|d" the cursor is found at 4, the anchor then at 1; the anchor stood before the mark,
// so the cursor becomes 3 in "abcd". Without '^' the anchor equals the cursor, meaning nothing is
// selected. Every marked string must hold a '|'.
EditableText editing(std::string marked) {
    EditableText state;
    const std::size_t cursor = marked.find('|');
    marked.erase(cursor, 1);
    const std::size_t anchor = marked.find('^');
    if (anchor != std::string::npos)
        marked.erase(anchor, 1);
    state.text = marked;
    state.cursor = anchor != std::string::npos && anchor < cursor ? cursor - 1 : cursor;
    state.anchor = anchor == std::string::npos ? state.cursor : anchor;
    return state;
}

// Inserts the mark at the larger offset first, so the smaller offset still points at the right
// place. For "abcd" with cursor 3 and anchor 1: '|' at 3 gives "abc|d", then '^' at 1 gives
// "a^bc|d". Equal offsets show only '|'.
std::string shown(const EditableText& state) {
    std::string text = state.text;
    if (state.anchor > state.cursor)
        text.insert(state.anchor, "^");
    text.insert(state.cursor, "|");
    if (state.anchor < state.cursor)
        text.insert(state.anchor, "^");
    return text;
}

// Six columns of one unit a code point, two lines a page.
const LineLayout six_columns{6, [](char32_t) { return 1.0f; }, 2};

TEST(TextEditing, MovesGoByClusterWordLinePageAndText) {
    struct Case {
        const char* before;
        Motion motion;
        bool extend;
        const char* after;
    } cases[] = {
        {"ab|c", Motion::previous_grapheme, false, "a|bc"},
        {"|abc", Motion::previous_grapheme, false, "|abc"},
        {"abc|", Motion::next_grapheme, false, "abc|"},
        {"e\u0301|x", Motion::previous_grapheme, false, "|e\u0301x"},
        {"|e\u0301x", Motion::next_grapheme, false, "e\u0301|x"},
        {"ab|c", Motion::next_grapheme, true, "ab^c|"},
        {"a^bc|d", Motion::previous_grapheme, true, "a^b|cd"},
        {"ab^cd|", Motion::previous_grapheme, false, "ab|cd"}, // a selection collapses to its start
        {"ab|cd^", Motion::next_grapheme, false, "abcd|"},     // or to its end
        {"hola mun|do", Motion::previous_word, false, "hola |mundo"},
        {"ho|la mundo", Motion::next_word, false, "hola |mundo"},
        {"ho|la mundo", Motion::next_word, true, "ho^la |mundo"},
        // "uno dos tres" shows as "uno " / "dos " / "tres".
        {"uno d|os tres", Motion::line_up, false, "u|no dos tres"},
        {"u|no dos tres", Motion::line_up, false,
         "|uno dos tres"}, // above the first line: the start
        {"uno d|os tres", Motion::line_down, false, "uno dos t|res"},
        {"uno dos t|res", Motion::line_down, false, "uno dos tres|"}, // below the last: the end
        {"uno d|os tres", Motion::line_down, true, "uno d^os t|res"},
        {"uno dos tres|", Motion::line_up, false,
         "uno dos| tres"}, // at most the line's last position
        {"uno do|s tres", Motion::line_start, false, "uno |dos tres"},
        {"uno |dos tres", Motion::line_start, false,
         "uno |dos tres"},                                           // a break starts the next line
        {"uno d|os tres", Motion::line_end, false, "uno dos| tres"}, // before the space that hangs
        {"uno dos t|res", Motion::line_end, false, "uno dos tres|"},
        {"uno\nd|os", Motion::line_start, true, "uno\n|d^os"},
        {"u|no\ndos", Motion::line_end, false, "uno|\ndos"},
        {"uno d|os tres", Motion::text_start, false, "|uno dos tres"},
        {"uno d|os tres", Motion::text_end, true, "uno d^os tres|"},
        // A page is two lines.
        {"|a\nb\nc\nd\ne\nf", Motion::page_down, false, "a\nb\n|c\nd\ne\nf"},
        {"a\nb\nc\nd\n|e\nf", Motion::page_up, false, "a\nb\n|c\nd\ne\nf"},
        {"a\nb\nc\nd\n|e\nf", Motion::page_down, false,
         "a\nb\nc\nd\ne\n|f"}, // the last line, not past it
        {"a\nb\nc\nd\ne\n|f", Motion::page_down, false, "a\nb\nc\nd\ne\nf|"},
        {"a\n|b\nc\nd\ne\nf", Motion::page_up, true, "|a\n^b\nc\nd\ne\nf"},
    };
    // Each case starts fresh from its marked text, and extend keeps the anchor where it was. For
    // "uno d|os tres" the lines are "uno ", "dos ", "tres"; line_up takes column 1 of the second
    // line to column 1 of the first, giving "u|no dos tres".
    for (const Case& c : cases) {
        EditableText state = editing(c.before);
        move_cursor(state, c.motion, c.extend, six_columns);
        // Motion is cast to int so that it can be streamed into the failure message.
        EXPECT_EQ(shown(state), c.after) << c.before << ", motion " << static_cast<int>(c.motion)
                                         << (c.extend ? " extending" : "");
    }
}

// The cursor begins at column 5 of "abcde". On "ab" it can only reach column 2, yet on "abcdef" it
// returns to column 5. The goal column is the one it started from, not the clamped one. After
// previous_grapheme the new goal is column 4, which the last step shows.
TEST(TextEditing, UpAndDownKeepTheColumnTheyStartedFrom) {
    EditableText state = editing("abcde|\nab\nabcdef");
    const struct {
        Motion motion;
        const char* after;
    } steps[] = {
        {Motion::line_down, "abcde\nab|\nabcdef"},
        {Motion::line_down, "abcde\nab\nabcde|f"},
        {Motion::line_up, "abcde\nab|\nabcdef"},
        {Motion::line_up, "abcde|\nab\nabcdef"},
        {Motion::previous_grapheme, "abcd|e\nab\nabcdef"}, // a move across forgets the column
        {Motion::line_down, "abcde\nab|\nabcdef"},
        {Motion::line_down, "abcde\nab\nabcd|ef"},
    };
    // One state runs through every step, because the remembered column lives in it between moves.
    for (const auto& step : steps) {
        move_cursor(state, step.motion, false, six_columns);
        EXPECT_EQ(shown(state), step.after);
    }
}

TEST(TextEditing, EditsReplaceTheSelectionAndKeepClustersWhole) {
    struct Case {
        const char* name;
        const char* before;
        std::function<void(EditableText&)> edit;
        const char* after;
    } cases[] = {
        {"typing", "ab|c", [](EditableText& s) { type_text(s, "xñ"); }, "abxñ|c"},
        {"typing leaves out control characters", "|",
         [](EditableText& s) { type_text(s, "a\tb\x1B"); }, "ab|"},
        {"typing nothing insertable", "a^b|", [](EditableText& s) { type_text(s, "\x1B"); },
         "a^b|"},
        {"typing over a selection", "a^bc|d", [](EditableText& s) { type_text(s, "x"); }, "ax|d"},
        {"a line feed", "ab|c", [](EditableText& s) { type_text(s, "\n"); }, "ab\n|c"},
        {"an accent after its letter", "e|", [](EditableText& s) { type_text(s, "\u0301"); },
         "e\u0301|"},
        {"a letter before an accent", "|\u0301", [](EditableText& s) { type_text(s, "e"); },
         "e\u0301|"},
        {"backspace", "ab|c", [](EditableText& s) { erase_backward(s, false); }, "a|c"},
        {"backspace over a cluster", "xe\u0301|", [](EditableText& s) { erase_backward(s, false); },
         "x|"},
        {"backspace over an emoji", "a👍🏽|", [](EditableText& s) { erase_backward(s, false); },
         "a|"},
        {"backspace at the start", "|ab", [](EditableText& s) { erase_backward(s, false); }, "|ab"},
        {"backspace over a word", "hola mun|do", [](EditableText& s) { erase_backward(s, true); },
         "hola |do"},
        {"backspace over a selection", "a^bc|d", [](EditableText& s) { erase_backward(s, true); },
         "a|d"},
        {"delete", "a|bc", [](EditableText& s) { erase_forward(s, false); }, "a|c"},
        {"delete over a cluster", "|e\u0301x", [](EditableText& s) { erase_forward(s, false); },
         "|x"},
        {"delete at the end", "ab|", [](EditableText& s) { erase_forward(s, false); }, "ab|"},
        {"delete a word", "|hola mundo", [](EditableText& s) { erase_forward(s, true); }, "|mundo"},
        {"delete over a selection", "a|bc^d", [](EditableText& s) { erase_forward(s, false); },
         "a|d"},
        {"paste", "a|b", [](EditableText& s) { paste_text(s, "uno\ndos"); }, "auno\ndos|b"},
        {"paste leaves out control characters", "a|b",
         [](EditableText& s) { paste_text(s, "x\r\ny\tz\x01\x7F\u0085!"); }, "ax\nyz!|b"},
        {"paste leaves out ill-formed bytes", "|",
         [](EditableText& s) { paste_text(s, std::string("a\xFF\xC3") + "b"); }, "ab|"},
        {"a paste of nothing insertable", "a^b|", [](EditableText& s) { paste_text(s, "\t\r"); },
         "a^b|"},
        {"select all", "ab|c", [](EditableText& s) { select_all(s); }, "^abc|"},
        {"select a word", "hola mundo|", [](EditableText& s) { select_word(s, 7); },
         "hola ^mundo|"},
        {"a click inside a cluster", "|e\u0301", [](EditableText& s) { place_cursor(s, 2, false); },
         "|e\u0301"},
        {"a shift click", "ab|cd", [](EditableText& s) { place_cursor(s, 4, true); }, "ab^cd|"},
    };
    // Every edit starts from its own freshly parsed state, so no undo history carries between
    // cases.
    for (const Case& c : cases) {
        EditableText state = editing(c.before);
        c.edit(state);
        EXPECT_EQ(shown(state), c.after) << c.name;
    }
}

// The rows sit on the range edges: C0 controls other than the line feed, DEL, the C1 range 0x80 to
// 0x9F, both ends of the surrogates, U+FFFD, and the first value past U+10FFFF. The last
// private-use code point is still accepted.
TEST(TextEditing, OnlyLineFeedsAndWhatAKeyboardTypesAreInserted) {
    struct Case {
        char32_t code_point;
        bool insertable;
    } cases[] = {
        // U+1F600, an emoji, needs more than 16 bits.
        {U'a', true},    {U'ñ', true},      {U'€', true},   {0x1F600, true}, {0x10FFFD, true},
        {U'\n', true},   {0, false},        {U'\t', false}, {U'\r', false},  {0x1F, false},
        {0x7F, false},   {0x85, false},     {0x9F, false},  {0xD800, false}, {0xDFFF, false},
        {0xFFFD, false}, {0x110000, false},
    };
    // std::hex shows the failing code point in hexadecimal.
    for (const Case& c : cases)
        EXPECT_EQ(is_insertable_character(c.code_point), c.insertable)
            << std::hex << static_cast<unsigned>(c.code_point);
}

// Nine one-character calls and the line feed merge into one step, so a single undo empties the
// text. With nothing left, undo and redo leave the state as it is.
TEST(TextEditing, ConsecutiveTypingIsUndoneAsOneStep) {
    EditableText state = editing("|");
    for (const char* typed : {"h", "o", "l", "a", " ", "a", "l", "l", "í"})
        type_text(state, typed);
    type_text(state, "\n");
    ASSERT_EQ(shown(state), "hola allí\n|");
    undo(state);
    EXPECT_EQ(shown(state), "|");
    undo(state);
    EXPECT_EQ(shown(state), "|") << "nothing left to undo";
    redo(state);
    EXPECT_EQ(shown(state), "hola allí\n|");
    redo(state);
    EXPECT_EQ(shown(state), "hola allí\n|") << "nothing left to redo";
}

// Each case types "a" and "b", runs one action, then types "c". A single undo must remove only
// "c", returning to the state just after the action. For the backspace, "ab|" becomes "a|", then
// "ac|", and undo gives "a|". An undo followed by a redo also ends the merge.
TEST(TextEditing, AnythingButTypingEndsAnUndoStep) {
    struct Case {
        const char* name;
        std::function<void(EditableText&)> between;
        const char* after_one_undo;
    } cases[] = {
        {"a move", [](EditableText& s) { move_cursor(s, Motion::text_end, false, six_columns); },
         "ab|"},
        {"a click", [](EditableText& s) { place_cursor(s, 2, false); }, "ab|"},
        {"a backspace", [](EditableText& s) { erase_backward(s, false); }, "a|"},
        {"a paste", [](EditableText& s) { paste_text(s, "p"); }, "abp|"},
        {"an undo and a redo",
         [](EditableText& s) {
             undo(s);
             redo(s);
         },
         "ab|"},
    };
    for (const Case& c : cases) {
        EditableText state = editing("|");
        type_text(state, "a");
        type_text(state, "b");
        c.between(state);
        type_text(state, "c");
        undo(state);
        EXPECT_EQ(shown(state), c.after_one_undo) << c.name;
    }
}

// Typing over the selection, the backspace and the paste are three steps. The last undo restores
// the selection as it was, "a^bc|d", not just its text.
TEST(TextEditing, UndoBringsBackTheSelectionAndRedoTheEdit) {
    EditableText state = editing("a^bc|d");
    type_text(state, "x");
    erase_backward(state, false);
    paste_text(state, "yz");
    ASSERT_EQ(shown(state), "ayz|d");
    const char* undone[] = {"a|d", "ax|d", "a^bc|d"};
    for (const char* expected : undone) {
        undo(state);
        EXPECT_EQ(shown(state), expected);
    }
    const char* redone[] = {"ax|d", "a|d", "ayz|d"};
    for (const char* expected : redone) {
        redo(state);
        EXPECT_EQ(shown(state), expected);
    }

    // After the redos the state is "ayz|d"; undo gives "a|d" and typing "w" gives "aw|d". That new
    // edit clears what could be redone, so the redo changes nothing.
    undo(state);
    type_text(state, "w");
    redo(state);
    EXPECT_EQ(shown(state), "aw|d") << "a new edit drops what was undone";
}

TEST(TextEditing, AnOutsideChangeKeepsTheCursorInsideAndForgetsTheHistory) {
    struct Case {
        const char* before;
        const char* text;
        const char* after;
    } cases[] = {
        {"abcdef|", "abc", "abc|"},
        {"a^bcd|ef", "abc", "a^bc|"},
        {"abc|", "abcdef", "abc|def"},
        {"abc|de", "ab\u0301cde", "a|b\u0301cde"}, // inside a cluster now: its start
        {"ab|", "", "|"},
    };
    for (const Case& c : cases) {
        EditableText state = editing(c.before);
        adopt_text(state, c.text);
        EXPECT_EQ(shown(state), c.after) << c.before << " becoming " << c.text;
    }

    // After adopt_text the history is empty, so undo cannot restore "typed" and the text stays
    // "other".
    EditableText state = editing("|");
    type_text(state, "typed");
    adopt_text(state, "other");
    undo(state);
    EXPECT_EQ(state.text, "other") << "the history referred to the old text";
}

} // namespace
} // namespace dravelo
