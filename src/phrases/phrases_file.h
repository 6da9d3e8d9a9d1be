// phrases.json, the phrases the learner adds: read strictly, written whole.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/expression.h"
#include "files/file_io.h"

namespace dravelo {

// The most characters (code points) in any one text of a phrase.
inline constexpr std::size_t max_phrase_text_length = 2000;
// The category of a phrase given none: one of the category names that fits any phrase.
inline constexpr std::string_view default_phrase_category = "Expresiones";
// The most examples a phrase holds.
inline constexpr std::size_t max_phrase_examples = 2;

enum class TextFault { none, too_long, control_character, invalid_utf8 };

// What keeps one text of a phrase out of the file: over max_phrase_text_length
// characters, a control character (a line feed is allowed where `line_breaks`), or
// bytes that are not UTF-8.
TextFault text_fault(std::string_view text, bool line_breaks);

// Whether `text` holds nothing but white space.
bool is_blank(std::string_view text);

// Whether the file can hold `phrase` as it is: Spanish and English not blank, valid
// UTF-8 everywhere, no text over max_phrase_text_length characters, no control
// character but a line break inside an example sentence, at most
// max_phrase_examples examples. Only the Spanish texts' being unique is left to the list.
bool is_storable_phrase(const Expression& phrase);

// The phrases in `text`, in the order written; nothing when it is not a valid phrases
// document: version 1, the catalog's six fields in every phrase and nothing else,
// every phrase storable, no Spanish text twice.
std::optional<std::vector<Expression>> parse_phrases(std::string_view text);

// The file's canonical text: the catalog's layout with the version first, two-space
// indent, no newline at the end.
std::string format_phrases(std::span<const Expression> phrases);

// The phrases stored in `file`, or none. A file that exists but cannot be used is
// marked to be set aside before it is first replaced.
std::vector<Expression> read_phrases(DataFile& file);

} // namespace dravelo
