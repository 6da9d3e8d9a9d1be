// Grapheme clusters by utf8proc's rules, and words by the characters' general categories.
#include "text/boundaries.h"

#include <utf8proc.h>

#include "text/unicode.h"

namespace dravelo {
namespace {

enum class CharClass { word, space, line_feed, other };

CharClass class_of(std::int32_t code_point) {
    // A line feed is tested before white space so that it keeps a class of its own, which
    // `word_at` never selects.
    if (code_point == '\n')
        return CharClass::line_feed;
    // A negative code point marks an ill-formed byte.
    if (code_point < 0)
        return CharClass::other;
    if (is_white_space(static_cast<char32_t>(code_point)))
        return CharClass::space;
    // Letters, marks, numbers and connector punctuation such as '_' (Pc) count as word characters;
    // everything else is "other".
    switch (utf8proc_category(code_point)) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LT:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
    case UTF8PROC_CATEGORY_ME:
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
    case UTF8PROC_CATEGORY_PC: return CharClass::word;
    default: return CharClass::other;
    }
}

// The class of the cluster that starts at `at`, by its first character.
CharClass class_at(std::string_view text, std::size_t at) {
    return class_of(decode_character(text, at).code_point);
}

// A line feed always ends a cluster, so the clusters of a line can be found from its start.
std::size_t line_start(std::string_view text, std::size_t at) {
    if (at == 0)
        return 0;
    // The search starts at `at - 1`, so a feed at `at` itself is not found. A position just after
    // a feed is its own line start.
    const std::size_t feed = text.rfind('\n', at - 1);
    return feed == std::string_view::npos ? 0 : feed + 1;
}

} // namespace

std::size_t next_grapheme_boundary(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return text.size();
    const DecodedCharacter first = decode_character(text, at);
    std::size_t end = at + first.length;
    if (first.code_point < 0 || first.code_point == '\n')
        return end; // an ill-formed byte stands alone, as the toolkit draws it
    // The state carries what utf8proc needs across successive pairs of characters, and starts at
    // zero for each cluster.
    utf8proc_int32_t state = 0;
    utf8proc_int32_t previous = first.code_point;
    while (end < text.size()) {
        const DecodedCharacter next = decode_character(text, end);
        // An ill-formed byte or a line feed always begins a new cluster.
        if (next.code_point < 0 || next.code_point == '\n' ||
            utf8proc_grapheme_break_stateful(previous, next.code_point, &state))
            break;
        previous = next.code_point;
        end += next.length;
    }
    return end;
}

std::size_t grapheme_boundary_at_or_before(std::string_view text, std::size_t at) {
    if (at >= text.size())
        return text.size();
    // The scan runs forward from the line's start. In "ae" followed by U+0301 (bytes a=0, e=1,
    // accent at 2–3), `at` = 3 gives: from 0 the next boundary is 1 (≤ 3), from 1 it is 4 (> 3),
    // so the result is 1.
    std::size_t boundary = line_start(text, at);
    while (boundary < at) {
        const std::size_t next = next_grapheme_boundary(text, boundary);
        if (next > at)
            break;
        boundary = next;
    }
    return boundary;
}

std::size_t grapheme_boundary_at_or_after(std::string_view text, std::size_t at) {
    const std::size_t before = grapheme_boundary_at_or_before(text, at);
    // In the same text, `at` = 3 gives 1 from the line above, which is not 3, so the result is the
    // next boundary, 4.
    return before == at || before == text.size() ? before : next_grapheme_boundary(text, before);
}

std::size_t previous_grapheme_boundary(std::string_view text, std::size_t at) {
    // `at - 1` lies inside the cluster that ends at `at`. For example, `at` = 4 gives
    // `grapheme_boundary_at_or_before(3)` = 1.
    return at == 0 ? 0 : grapheme_boundary_at_or_before(text, at - 1);
}

std::size_t previous_word_start(std::string_view text, std::size_t at) {
    std::size_t start = at;
    // The search steps back first over spaces and signs, then over the word's own clusters.
    while (start > 0 && class_at(text, previous_grapheme_boundary(text, start)) != CharClass::word)
        start = previous_grapheme_boundary(text, start);
    while (start > 0 && class_at(text, previous_grapheme_boundary(text, start)) == CharClass::word)
        start = previous_grapheme_boundary(text, start);
    return start;
}

std::size_t next_word_start(std::string_view text, std::size_t at) {
    std::size_t start = at;
    // The search skips the rest of the word `at` lies in, then the spaces and signs after it.
    while (start < text.size() && class_at(text, start) == CharClass::word)
        start = next_grapheme_boundary(text, start);
    while (start < text.size() && class_at(text, start) != CharClass::word)
        start = next_grapheme_boundary(text, start);
    return start;
}

TextRange word_at(std::string_view text, std::size_t at) {
    // An `at` inside a cluster is moved to that cluster's start.
    at = grapheme_boundary_at_or_before(text, at);
    const std::size_t before = previous_grapheme_boundary(text, at);
    // `has_after` is `at < text.size()` and `has_before` is `at > 0`.
    const bool has_after = at<text.size(), has_before = at> 0;
    // The cluster the run grows from: a word wins over what lies beside it.
    std::size_t origin;
    // In "hola, mundo", a click at 4 (between "a" and ",") finds "," after and "a" before. The
    // word wins, so the origin is 3 and the selection is [0, 4).
    if (has_after && class_at(text, at) == CharClass::word)
        origin = at;
    else if (has_before && class_at(text, before) == CharClass::word)
        origin = before;
    else if (has_after && class_at(text, at) != CharClass::line_feed)
        origin = at;
    else if (has_before && class_at(text, before) != CharClass::line_feed)
        origin = before;
    else
        return {at, at};

    const CharClass run = class_at(text, origin);
    std::size_t begin = origin;
    // The run grows in both directions over clusters of the origin's class.
    while (begin > 0 && class_at(text, previous_grapheme_boundary(text, begin)) == run)
        begin = previous_grapheme_boundary(text, begin);
    std::size_t end = next_grapheme_boundary(text, origin);
    while (end < text.size() && class_at(text, end) == run)
        end = next_grapheme_boundary(text, end);
    return {begin, end};
}

} // namespace dravelo
