// Where a cursor may stand in UTF-8 text: between grapheme clusters (what a reader
// takes for one character), and where words start and end.
#pragma once

#include <cstddef>
#include <string_view>

namespace dravelo {

// A run of bytes [begin, end) of a text.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The end of the grapheme cluster that starts at the boundary `at`; the text's size at its end.
// A line feed is a cluster of its own, so that every line starts on a boundary.
std::size_t next_grapheme_boundary(std::string_view text, std::size_t at);

// The start of the cluster that ends at the boundary `at`; 0 at the start.
std::size_t previous_grapheme_boundary(std::string_view text, std::size_t at);

// `at` when it is a boundary, else the nearest boundary after or before it; past the
// text's end, its end.
std::size_t grapheme_boundary_at_or_after(std::string_view text, std::size_t at);
std::size_t grapheme_boundary_at_or_before(std::string_view text, std::size_t at);

// Words are runs of letters, marks, digits and connectors such as '_'.
// The start of the word before `at` (or of the one `at` lies in); 0 when there is none.
std::size_t previous_word_start(std::string_view text, std::size_t at);
// The start of the next word after `at`; the text's end when there is none.
std::size_t next_word_start(std::string_view text, std::size_t at);

// What a double click at `at` selects: the word at or just before it, otherwise the
// run of spaces or of other signs there; never a line feed.
TextRange word_at(std::string_view text, std::size_t at);

} // namespace dravelo
