// Line breaking at a width and the mapping between positions and places on the lines,
// measured with a monospace advance of one unit a code point.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/boundaries.h"
#include "text/line_wrap.h"

namespace dravelo {
namespace {

// Every code point advances by one unit, so widths below count code points, not bytes.
float monospace(char32_t) {
    return 1;
}

WrappedText wrap(std::string_view text, float width) {
    return wrap_text(text, width, monospace);
}

// Each line is cut from the wrapped text by its byte offsets [begin, end).
std::vector<std::string> line_texts(const WrappedText& wrapped) {
    std::vector<std::string> texts;
    for (const VisualLine& line : wrapped.lines)
        texts.emplace_back(wrapped.text.substr(line.begin, line.end - line.begin));
    return texts;
}

// Example: at width 7, "uno dos " fits because its last space hangs past the width, and "tres"
// starts a new line. At width 6, "uno dos" (7) does not fit. Empty text still gives one empty
// line. A character wider than the line still takes a line of its own.
TEST(LineWrap, BreaksAtLineFeedsThenBetweenWordsThenInsideTooLongWords) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"empty", "", 10, {""}},
        {"short", "hola", 10, {"hola"}},
        {"a line exactly full", "uno dos tres", 7, {"uno dos ", "tres"}},
        {"one word a line", "uno dos tres", 6, {"uno ", "dos ", "tres"}},
        {"line feeds", "uno\ndos", 10, {"uno", "dos"}},
        {"a last empty line", "uno\n", 10, {"uno", ""}},
        {"empty lines", "\n\n", 10, {"", "", ""}},
        {"a word longer than a line", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"a long word after a short one", "ab abcdefgh", 4, {"ab ", "abcd", "efgh"}},
        {"spaces hang at the break, however many", "ab      cd", 4, {"ab      ", "cd"}},
        {"leading spaces take room", "  abcdef", 4, {"  ", "abcd", "ef"}},
        {"a line feed ends a broken word", "abcd\nef", 2, {"ab", "cd", "ef"}},
        {"a no-break space joins", "a\u00A0b c", 3, {"a\u00A0b ", "c"}},
        {"a no-break space is no place to break", "a\u00A0b c", 2, {"a\u00A0", "b ", "c"}},
        {"a letter and its accent stay together",
         "e\u0301e\u0301e\u0301",
         3,
         {"e\u0301", "e\u0301", "e\u0301"}},
        {"a flag is never split", "🇪🇸🇪🇸", 3, {"🇪🇸", "🇪🇸"}},
        {"a character wider than a line still takes one", "abc", 0.5f, {"a", "b", "c"}},
    };
    // Each case compares every produced line's text, in order.
    for (const Case& c : cases)
        EXPECT_EQ(line_texts(wrap(c.text, c.width)), c.lines) << c.name;
}

// Only the first line ends by wrapping; a line ended by a line feed, and the last line, are not
// marked.
TEST(LineWrap, OnlyBreaksMadeByWrappingAreMarked) {
    const WrappedText wrapped = wrap("uno dos\ntres", 4);
    ASSERT_EQ(line_texts(wrapped), (std::vector<std::string>{"uno ", "dos", "tres"}));
    EXPECT_TRUE(wrapped.lines[0].wrapped);
    EXPECT_FALSE(wrapped.lines[1].wrapped);
    EXPECT_FALSE(wrapped.lines[2].wrapped);
}

TEST(LineWrap, PositionsMapToPlacesOnTheLines) {
    struct Case {
        std::string text;
        float width;
        std::size_t offset;
        std::size_t line;
        float x;
    } cases[] = {
        {"uno dos tres", 6, 0, 0, 0}, {"uno dos tres", 6, 3, 0, 3}, // before the space that hangs
        {"uno dos tres", 6, 4, 1, 0}, // a break belongs to the line it starts
        {"uno dos tres", 6, 7, 1, 3}, {"uno dos tres", 6, 12, 2, 4}, // the text's end
        {"uno\ndos", 10, 3, 0, 3},                                   // before a line feed
        {"uno\ndos", 10, 4, 1, 0},    {"uno\n", 10, 4, 1, 0},
        {"ab      cd", 4, 6, 0, 4}, // hanging spaces end at the width
        {"añb", 10, 3, 0, 2},       // measured by code point, not by byte
    };
    // Each case checks both the line and the x for one byte offset.
    for (const Case& c : cases) {
        const WrappedText wrapped = wrap(c.text, c.width);
        EXPECT_EQ(line_of(wrapped, c.offset), c.line) << c.text << " at " << c.offset;
        EXPECT_EQ(x_of(wrapped, c.offset), c.x) << c.text << " at " << c.offset;
    }
}

TEST(LineWrap, PlacesOnALineMapToTheNearestPosition) {
    struct Case {
        std::string text;
        float width;
        std::size_t line;
        float x;
        std::size_t offset;
    } cases[] = {
        {"uno dos tres", 6, 0, -5, 0},
        {"uno dos tres", 6, 0, 0.4f, 0},
        {"uno dos tres", 6, 0, 0.6f, 1},
        {"uno dos tres", 6, 0, 100, 3}, // a wrapped line ends before its last character
        {"uno dos tres", 6, 1, 1.4f, 5},
        {"uno dos tres", 6, 2, 100, 12},
        {"abcdefghij", 4, 0, 100, 3},       // so does a line broken inside a word
        {"uno\ndos", 10, 0, 100, 3},        // a line feed does not
        {"e\u0301e\u0301", 10, 0, 1.2f, 3}, // nearest boundary between clusters two wide
        {"e\u0301e\u0301", 10, 0, 0.9f, 0},
        {"", 10, 0, 3, 0},
    };
    // Each case asks for the position nearest one place on one line.
    for (const Case& c : cases)
        EXPECT_EQ(offset_at(wrap(c.text, c.width), c.line, c.x), c.offset)
            << c.text << ", line " << c.line << " at " << c.x;
}

// Every grapheme boundary from a line's begin up to last_position must map to that line, and back
// through x_of and offset_at to itself.
TEST(LineWrap, EveryPositionMapsToItsPlaceAndBack) {
    for (const char* text :
         {"uno dos tres cuatro", "abcdefghij", "hola\n\nmundo entero\n", "a\u0301b\u0301 cd"}) {
        const WrappedText wrapped = wrap(text, 5);
        for (std::size_t line = 0; line < wrapped.lines.size(); ++line) {
            const std::size_t last = last_position(wrapped, line);
            for (std::size_t at = wrapped.lines[line].begin;;
                 at = next_grapheme_boundary(text, at)) {
                EXPECT_EQ(line_of(wrapped, at), line) << text << " at " << at;
                EXPECT_EQ(offset_at(wrapped, line, x_of(wrapped, at)), at) << text << " at " << at;
                // Stopping at last_position keeps the walk off the next line's first position,
                // which belongs to that line.
                if (at >= last)
                    break;
            }
        }
    }
}

} // namespace
} // namespace dravelo
