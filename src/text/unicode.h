// Unicode helpers over UTF-8 text: validation, white-space trimming, lower case, composition,
// counting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dravelo {

// One character read from UTF-8 text.
struct DecodedCharacter {
    std::int32_t code_point; // negative for an ill-formed sequence
    std::size_t length;      // bytes read, at least 1
};

// The character that starts at byte `at` (which must lie inside `text`).
DecodedCharacter decode_character(std::string_view text, std::size_t at);

// Appends the UTF-8 bytes of a valid code point.
void append_utf8(std::string& out, char32_t code_point);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or bytes past U+10FFFF).
bool is_valid_utf8(std::string_view text);

// The Unicode White_Space property.
bool is_white_space(char32_t code_point);

// Removes leading and trailing white space; the result is a view into `text`.
std::string_view trim(std::string_view text);

// Full lower-case mapping of every character; invalid bytes are kept as they are.
std::string to_lower(std::string_view text);

// Every character without its accents and other marks: "mañana" → "manana",
// "¿Qué?" → "¿Que?"; invalid bytes are kept as they are.
std::string without_marks(std::string_view text);

// Canonical composition (NFC), so that a letter typed with a separate combining accent is
// the same character as the accented letter: "e" + U+0301 → "é". Ill-formed sequences
// become U+FFFD first.
std::string to_composed(std::string_view text);

std::size_t count_code_points(std::string_view text);

// The first `limit` code points of `text` (all of it when it is shorter).
std::string_view first_code_points(std::string_view text, std::size_t limit);

// Replaces every ill-formed sequence with U+FFFD, for showing bytes of unknown origin.
std::string to_valid_utf8(std::string_view bytes);

} // namespace dravelo
