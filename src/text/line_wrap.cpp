// Greedy line breaking over grapheme clusters, measured code point by code point.
#include "text/line_wrap.h"

#include <algorithm>

#include "text/boundaries.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

// A line may break after these; no-break spaces keep their neighbours together.
bool is_break_space(std::int32_t code_point) {
    // Negative code points are ill-formed bytes, and a line feed ends a paragraph rather than
    // offering a break.
    if (code_point < 0 || code_point == '\n' || code_point == 0xA0 || code_point == 0x2007 ||
        code_point == 0x202F)
        return false;
    return is_white_space(static_cast<char32_t>(code_point));
}

// The width is the sum of each code point's advance, with no shaping between them.
float width_of(std::string_view text, std::size_t begin, std::size_t end, const Advance& advance) {
    float width = 0;
    for (std::size_t at = begin; at < end;) {
        const DecodedCharacter c = decode_character(text, at);
        // An ill-formed byte draws as the replacement character.
        width += advance(c.code_point < 0 ? U'\uFFFD' : static_cast<char32_t>(c.code_point));
        at += c.length;
    }
    return width;
}

// The lines of the paragraph [begin, end), which holds no line feed.
void wrap_paragraph(std::string_view text, std::size_t begin, std::size_t end, float width,
                    const Advance& advance, std::vector<VisualLine>& lines) {
    std::size_t line_start = begin;
    std::size_t break_at = begin; // after the last spaces on this line; line_start when none
    float x = 0;                  // the width of [line_start, at)
    std::size_t at = begin;
    while (at < end) {
        const std::size_t next = next_grapheme_boundary(text, at);
        const float cluster_width = width_of(text, at, next, advance);
        const bool space = is_break_space(decode_character(text, at).code_point);
        // Spaces never force a break, so they may hang past `width`. The test `at > line_start`
        // puts at least one cluster on every line, so a cluster wider than `width` stands alone.
        if (!space && at > line_start && x + cluster_width > width) {
            // A line breaks after its last spaces; a line with none breaks mid-word, before the
            // cluster that overflows.
            const std::size_t line_end = break_at > line_start ? break_at : at;
            lines.push_back({line_start, line_end, true});
            line_start = break_at = line_end;
            // For "hello world" with width 8 and every advance 1, "r" (at 8) overflows. The line
            // [0, 6) is cut, and x becomes the width of "wo", 2.
            x = width_of(text, line_start, at, advance);
            continue; // the same cluster again, on the new line
        }
        x += cluster_width;
        at = next;
        if (space)
            break_at = at;
    }
    // The rest of the paragraph is its last line; an empty paragraph still gets one line [begin,
    // begin).
    lines.push_back({line_start, end, false});
}

} // namespace

WrappedText wrap_text(std::string_view text, float width, Advance advance) {
    WrappedText wrapped{text, width, std::move(advance), {}};
    std::size_t begin = 0;
    while (true) {
        // A text ending in a line feed ends with an empty paragraph, and so with an empty last
        // line.
        const std::size_t feed = text.find('\n', begin);
        const std::size_t end = feed == std::string_view::npos ? text.size() : feed;
        wrap_paragraph(text, begin, end, width, wrapped.advance, wrapped.lines);
        if (feed == std::string_view::npos)
            break;
        begin = feed + 1;
    }
    return wrapped;
}

std::size_t line_of(const WrappedText& wrapped, std::size_t offset) {
    // Lines are in order of their starts. An offset equal to the end of a wrapped line equals the
    // next line's start, so it counts as on the next line.
    const auto after =
        std::upper_bound(wrapped.lines.begin(), wrapped.lines.end(), offset,
                         [](std::size_t at, const VisualLine& line) { return at < line.begin; });
    return after == wrapped.lines.begin()
               ? 0
               : static_cast<std::size_t>(after - wrapped.lines.begin()) - 1;
}

float x_of(const WrappedText& wrapped, std::size_t offset) {
    return x_on_line(wrapped, line_of(wrapped, offset), offset);
}

float x_on_line(const WrappedText& wrapped, std::size_t line, std::size_t offset) {
    const VisualLine& visual = wrapped.lines[line];
    const float x = width_of(wrapped.text, visual.begin,
                             std::clamp(offset, visual.begin, visual.end), wrapped.advance);
    // Spaces hanging past the width would place x beyond the box; x is held at the width, or at 0
    // when the width is negative.
    return std::min(x, std::max(wrapped.width, 0.0f));
}

std::size_t last_position(const WrappedText& wrapped, std::size_t line) {
    const VisualLine& visual = wrapped.lines[line];
    // A wrapped line's end is the next line's start, so its last cursor position stands before its
    // last cluster, usually the space it broke after.
    return visual.wrapped ? previous_grapheme_boundary(wrapped.text, visual.end) : visual.end;
}

std::size_t offset_at(const WrappedText& wrapped, std::size_t line, float x) {
    const std::size_t last = last_position(wrapped, line);
    std::size_t at = wrapped.lines[line].begin;
    float left = 0;
    while (at < last) {
        const std::size_t next = next_grapheme_boundary(wrapped.text, at);
        const float right = left + width_of(wrapped.text, at, next, wrapped.advance);
        // A cluster spanning x from 10 to 20 gives `at` for x = 14 and moves on for x = 16.
        if (x < (left + right) / 2)
            return at;
        at = next;
        left = right;
    }
    // An x past every cluster gives the line's last position.
    return at;
}

} // namespace dravelo
