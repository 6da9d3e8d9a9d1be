// Any bytes as phrases.json: whatever the reader accepts keeps the file's rules, and
// the writer writes it back so that the reader gives the same list and the writer the
// same text.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string_view>

#include "phrases/phrases_file.h"
#include "text/unicode.h"

using namespace dravelo;

namespace {

// The rules stated again apart from the reader's code.
bool fits(std::string_view text, bool line_breaks) {
    if (!is_valid_utf8(text) || count_code_points(text) > max_phrase_text_length)
        return false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c1 = byte == 0xC2 && at + 1 < text.size() &&
                        static_cast<unsigned char>(text[at + 1]) >= 0x80 &&
                        static_cast<unsigned char>(text[at + 1]) <= 0x9F;
        if (((byte < 0x20 || byte == 0x7F) && !(line_breaks && byte == '\n')) || c1)
            return false;
    }
    return true;
}

bool keeps_the_rules(const std::vector<Expression>& phrases) {
    std::set<std::string_view> spanish;
    for (const Expression& phrase : phrases) {
        if (!spanish.insert(phrase.spanish).second || trim(phrase.spanish).empty() ||
            trim(phrase.english).empty() || phrase.examples.size() > max_phrase_examples ||
            !fits(phrase.spanish, false) || !fits(phrase.transcription, false) ||
            !fits(phrase.english, false) || !fits(phrase.category, false))
            return false;
        for (const Example& example : phrase.examples)
            if (!fits(example.spanish, true) || !fits(example.english, true))
                return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto phrases = parse_phrases(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!phrases)
        return 0;
    if (!keeps_the_rules(*phrases))
        __builtin_trap();
    const std::string written = format_phrases(*phrases);
    const auto again = parse_phrases(written);
    if (!again || *again != *phrases || format_phrases(*again) != written)
        __builtin_trap();
    return 0;
}
