// A UTF-8 text laid out in lines of a given width: broken at line feeds, between
// words where a line is full, and inside a word only when the word alone is wider
// than a line. Positions map to places on those lines and back.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace dravelo {

// How far a code point moves the pen, in the units of the width. Text drawn without
// kerning is exactly as wide as the sum of its characters' advances.
using Advance = std::function<float(char32_t)>;

// A line as it shows. `end` is past its last byte: its line feed, the next line's start
// or the text's end. A `wrapped` line was broken between words or inside one, and the
// next line goes on with the same paragraph.
struct VisualLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool wrapped = false;
};

// The lines of `text`; it views the text it was made from, so it lasts as long as that
// text is unchanged.
struct WrappedText {
    std::string_view text;
    float width = 0;
    Advance advance;
    std::vector<VisualLine> lines; // never empty: an empty text has one empty line
};

// Spaces at a break stay at the end of the line they follow and take no room there.
WrappedText wrap_text(std::string_view text, float width, Advance advance);

// The line a cursor at `offset` shows on: a break between lines belongs to the
// line it starts.
std::size_t line_of(const WrappedText& wrapped, std::size_t offset);

// How far right of its line's start a cursor at `offset` shows; never past the width,
// where the spaces that hang at a break end.
float x_of(const WrappedText& wrapped, std::size_t offset);
// How far right of the start of `line` its text up to `offset` reaches, likewise; at
// the line's end that is the end of its last character, even on a wrapped line.
float x_on_line(const WrappedText& wrapped, std::size_t line, std::size_t offset);

// The last place a cursor can take on `line`: before its line feed or at the text's
// end, and on a line broken by wrapping, before its last character (the place after it
// is the next line's start).
std::size_t last_position(const WrappedText& wrapped, std::size_t line);

// The cursor position on `line` nearest to `x`.
std::size_t offset_at(const WrappedText& wrapped, std::size_t line, float x);

} // namespace dravelo
