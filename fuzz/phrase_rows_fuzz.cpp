// Any bytes as rows of phrases: no crash, every phrase read keeps the rows' rules,
// and the phrases written as rows read back the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "phrases/phrase_rows.h"
#include "text/unicode.h"

using namespace dravelo;

namespace {

// The rules a field of a phrase read keeps, stated again apart from the reader.
bool keeps_the_rules(std::string_view text) {
    // Text that trim would change is refused, as is text longer than max_phrase_field_characters
    // code points.
    if (!is_valid_utf8(text) || trim(text) != text ||
        count_code_points(text) > max_phrase_field_characters)
        return false;
    for (std::size_t at = 0; at < text.size();) {
        const DecodedCharacter d = decode_character(text, at);
        // C0 controls other than tab and newline, DEL and the C1 range are refused: "\r" (0x0D)
        // fails, "\t" passes.
        const bool control =
            (d.code_point < 0x20 && d.code_point != '\t' && d.code_point != '\n') ||
            (d.code_point >= 0x7F && d.code_point <= 0x9F);
        if (control)
            return false;
        // Decoding stays inside the text because it was found to be valid UTF-8 above.
        at += d.length;
    }
    return true;
}

bool keeps_the_rules(const Expression& e) {
    // An empty category or transcription passes, since an empty string keeps every rule; an
    // example may leave one side empty but not both.
    bool kept = !e.spanish.empty() && !e.english.empty() && e.examples.size() <= 2 &&
                keeps_the_rules(e.spanish) && keeps_the_rules(e.english) &&
                keeps_the_rules(e.category) && keeps_the_rules(e.transcription);
    for (const Example& example : e.examples)
        kept = kept && keeps_the_rules(example.spanish) && keeps_the_rules(example.english) &&
               !(example.spanish.empty() && example.english.empty());
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const PhraseRows rows =
        read_phrase_rows(std::string_view(reinterpret_cast<const char*>(data), size));
    // A refused text must yield no phrases, lines or refused rows at all.
    if (rows.refusal != TextRefusal::none) {
        if (!rows.phrases.empty() || !rows.lines.empty() || !rows.refused.empty())
            __builtin_trap();
        return 0;
    }
    // Each phrase is paired with the line it was read from.
    if (rows.lines.size() != rows.phrases.size())
        __builtin_trap();
    std::unordered_set<std::string_view> spanish;
    for (std::size_t i = 0; i < rows.phrases.size(); ++i) {
        // Spanish texts must be unique; the views point into `rows.phrases`, which outlives the
        // set.
        if (!keeps_the_rules(rows.phrases[i]) || !spanish.insert(rows.phrases[i].spanish).second)
            __builtin_trap();
        // Line numbers start at 1 and strictly rise.
        if (rows.lines[i] == 0 || (i > 0 && rows.lines[i] <= rows.lines[i - 1]))
            __builtin_trap();
    }
    // Refused rows give line and column from 1, at most one per line, in rising line order.
    for (std::size_t i = 0; i < rows.refused.size(); ++i)
        if (rows.refused[i].line == 0 || rows.refused[i].column == 0 ||
            (i > 0 && rows.refused[i].line <= rows.refused[i - 1].line))
            __builtin_trap();

    // Written rows must read back as the same phrases with no refusals; their line numbers are not
    // compared.
    const std::string written = format_phrase_rows(rows.phrases);
    const PhraseRows again = read_phrase_rows(written);
    if (again.refusal != TextRefusal::none || again.phrases != rows.phrases ||
        !again.refused.empty())
        __builtin_trap();
    return 0;
}
