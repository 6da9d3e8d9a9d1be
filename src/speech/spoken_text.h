// What a learner should hear of a card's Spanish text: the SSML markup the engine reads.
#pragma once

#include <string>
#include <string_view>

namespace dravelo {

// The engine's voices: Latin American Spanish, and English for the few English words
// a Spanish text quotes.
inline constexpr const char* spanish_voice = "es-419";
inline constexpr const char* english_voice = "en-us";

// The card's text as SSML: "A / B" as A, a short pause, B; parenthesised labels such
// as "(formal)" left out; the words the engine misreads respelled ("Ximena" as
// "Jimena"); the English words a Spanish text quotes ("thank you") in the English
// voice; the text's own <, & and > escaped. A text with none of these comes back as
// it is.
std::string spoken_markup(std::string_view card_text);

} // namespace dravelo
