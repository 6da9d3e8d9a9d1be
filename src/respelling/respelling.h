// The pronunciation respelling of a Spanish phrase for an English-speaking reader, by
// the rules of docs/transcription.md: "¿Dónde está el baño?" → "'donde es'ta el 'banyo".
#pragma once

#include <string>
#include <string_view>

namespace dravelo {

// The words of `text` respelt, lower case, one space apart, each word of two or more
// syllables with an apostrophe before its stressed one. Anything but letters
// (punctuation, digits, spaces, ill-formed bytes) only separates words; letters that
// Spanish does not use are kept as they are.
std::string respell(std::string_view text);

} // namespace dravelo
