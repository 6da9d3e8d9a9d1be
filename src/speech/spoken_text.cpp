// Card texts are written for the eye: a few of their habits would be read out wrong.
#include "speech/spoken_text.h"

#include <algorithm>
#include <vector>

#include <utf8proc.h>

namespace dravelo {
namespace {

struct Respelling {
    std::string_view written;
    std::string_view spoken;
};

// Words of the catalog that the Spanish voice misreads, spelled as they are said.
constexpr Respelling respellings[] = {
    {"Ximena", "Jimena"},         // the old spelling of the j sound, read as an s
    {"Manchester", "Mánchester"}, // stressed on its last syllable
    {"Emma", "Ema"},              // a long m, which Spanish does not have
};

// The English that the catalog's Spanish texts quote, found by reading every one of
// them: a list rather than a guess, as many English-looking words are Spanish ones.
constexpr std::string_view english_phrases[] = {"thank you"};

// Between the alternatives of "Encantado / Encantada".
constexpr std::string_view pause = R"(<break time="250ms"/>)";

bool is_space(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// A letter, mark or digit: a character of a word. utf8proc numbers these categories
// 1 to 9, from Lu to Nd.
bool is_word_character(utf8proc_int32_t code_point) {
    const utf8proc_category_t category = utf8proc_category(code_point);
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_ND;
}

// Whether the character that starts at byte `at` belongs to a word.
bool word_character_at(std::string_view text, std::size_t at) {
    utf8proc_int32_t code_point = -1;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                     static_cast<utf8proc_ssize_t>(text.size() - at), &code_point);
    return code_point >= 0 && is_word_character(code_point);
}

// Whether a word goes on across byte `at`, which lies between two characters.
bool inside_word(std::string_view text, std::size_t at) {
    if (at == 0 || at == text.size() || !word_character_at(text, at))
        return false;
    std::size_t previous = at - 1;
    while (previous > 0 && (static_cast<unsigned char>(text[previous]) & 0xC0) == 0x80)
        --previous; // back over the continuation bytes
    return word_character_at(text, previous);
}

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `word` stands at `at` as a whole word; `any_case` for English, which may
// begin a sentence ("Thank you").
bool word_at(std::string_view text, std::size_t at, std::string_view word, bool any_case) {
    if (text.size() - at < word.size() || inside_word(text, at) ||
        inside_word(text, at + word.size()))
        return false;
    return std::equal(word.begin(), word.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                      [any_case](char expected, char found) {
                          return any_case ? ascii_lower(found) == expected : found == expected;
                      });
}

void drop_trailing_spaces(std::string& text) {
    while (!text.empty() && is_space(text.back()))
        text.pop_back();
}

// The ')' that closes the '(' at `open`, counting the groups inside; npos when none does.
std::size_t closing_bracket(std::string_view text, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(')
            ++depth;
        else if (text[i] == ')' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

// Without its parenthesised groups and the spaces before them; a group never closed stays.
std::string without_labels(std::string_view text) {
    std::string kept;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('(', at);
        const std::size_t close =
            open == std::string_view::npos ? open : closing_bracket(text, open);
        if (close == std::string_view::npos) {
            kept.append(text.substr(at));
            break;
        }
        kept.append(text.substr(at, open - at));
        drop_trailing_spaces(kept);
        at = close + 1;
        if (kept.empty()) // a label before the text leaves no space at its start
            while (at < text.size() && is_space(text[at]))
                ++at;
    }
    return kept;
}

std::string respelled(std::string_view text) {
    std::string said;
    for (std::size_t at = 0; at < text.size();) {
        const auto found =
            std::find_if(std::begin(respellings), std::end(respellings),
                         [&](const Respelling& r) { return word_at(text, at, r.written, false); });
        if (found == std::end(respellings)) {
            said += text[at++];
            continue;
        }
        said += found->spoken;
        at += found->written.size();
    }
    return said;
}

struct Run {
    std::string_view text;
    bool english = false;
};

// The text cut where it turns from Spanish to English and back.
std::vector<Run> language_runs(std::string_view text) {
    std::vector<Run> runs;
    std::size_t spanish_from = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto found =
            std::find_if(std::begin(english_phrases), std::end(english_phrases),
                         [&](std::string_view phrase) { return word_at(text, at, phrase, true); });
        if (found == std::end(english_phrases)) {
            ++at;
            continue;
        }
        if (at > spanish_from)
            runs.push_back({text.substr(spanish_from, at - spanish_from)});
        runs.push_back({text.substr(at, found->size()), true});
        at += found->size();
        spanish_from = at;
    }
    if (spanish_from < text.size())
        runs.push_back({text.substr(spanish_from)});
    return runs;
}

// The text as SSML content: its markup characters escaped, a pause for each slash.
void append_text(std::string& markup, std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '&': markup += "&amp;"; break;
        case '<': markup += "&lt;"; break;
        case '>': markup += "&gt;"; break;
        case '/':
            drop_trailing_spaces(markup);
            markup += pause;
            while (at + 1 < text.size() && is_space(text[at + 1]))
                ++at;
            break;
        default: markup += text[at]; break;
        }
    }
}

} // namespace

std::string spoken_markup(std::string_view card_text) {
    const std::string text = respelled(without_labels(card_text));
    const std::vector<Run> runs = language_runs(text);
    std::string markup;
    if (std::none_of(runs.begin(), runs.end(), [](const Run& run) { return run.english; })) {
        append_text(markup, text);
        return markup;
    }
    // espeak-ng 1.51 does not go back to the outer voice where an inner one ends, so
    // every run names its own.
    for (const Run& run : runs) {
        markup += "<voice name=\"";
        markup += run.english ? english_voice : spanish_voice;
        markup += "\">";
        append_text(markup, run.text);
        markup += "</voice>";
    }
    return markup;
}

} // namespace dravelo
