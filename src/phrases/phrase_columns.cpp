// Header names are compared as words: lower case, accents dropped, letters and digits
// apart, so that the ways spreadsheets and people write a name all match.
#include "phrases/phrase_columns.h"

#include <string>

#include "text/unicode.h"

namespace dravelo {
namespace {

// A header name as name_words leaves it, with the column it stands for.
struct ColumnName {
    std::string_view words;
    PhraseColumn column;
};

// These names are matched whole before the example forms are tried; "translation" alone names the
// English column, but after "example 1" it names an example's English sentence.
constexpr ColumnName plain_names[] = {
    {"spanish", PhraseColumn::spanish},
    {"espanol", PhraseColumn::spanish},
    {"english", PhraseColumn::english},
    {"ingles", PhraseColumn::english},
    {"translation", PhraseColumn::english},
    {"traduccion", PhraseColumn::english},
    {"level", PhraseColumn::level},
    {"nivel", PhraseColumn::level},
    {"category", PhraseColumn::category},
    {"categoria", PhraseColumn::category},
    {"respelling", PhraseColumn::respelling},
    {"pronunciation", PhraseColumn::respelling},
    {"pronunciacion", PhraseColumn::respelling},
    {"transcription", PhraseColumn::respelling},
    {"transcripcion", PhraseColumn::respelling},
};

enum class Language { spanish, english };

// What follows "example 1" or "ejemplo 1": nothing is the sentence itself.
constexpr std::pair<std::string_view, Language> example_parts[] = {
    {"", Language::spanish},           {"spanish", Language::spanish},
    {"espanol", Language::spanish},    {"english", Language::english},
    {"ingles", Language::english},     {"translation", Language::english},
    {"traduccion", Language::english},
};

bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

// Letters (any byte past ASCII among them) and digits, in runs.
enum class Kind { other, letter, digit };

// Upper-case ASCII counts as other, so name_words lowers the name first; each byte of a character
// past ASCII is a letter and stays inside its word.
Kind kind_of(char c) {
    if (is_ascii_digit(c))
        return Kind::digit;
    if ((c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80)
        return Kind::letter;
    return Kind::other;
}

// "Ejemplo_1 (Español)" → "ejemplo 1 espanol".
std::string name_words(std::string_view name) {
    const std::string folded = without_marks(to_lower(trim(name)));
    std::string words;
    Kind previous = Kind::other;
    for (char c : folded) {
        const Kind kind = kind_of(c);
        if (kind != Kind::other) {
            // A space goes in only where a run of letters or digits starts after some earlier run:
            // "Example1English" gives "example 1 english", and "a-b" gives "a b" because the
            // hyphen sets previous to other.
            if (kind != previous && !words.empty())
                words += ' ';
            words += c;
        }
        previous = kind;
    }
    return words;
}

// Reads "example" or "ejemplo", an optional number 1 or 2 (1 when absent), then an optional part
// from example_parts. "example 12 spanish" fails: " 1" is taken, but "2 spanish" does not start
// with a space; "example 3" fails because "3" is no part.
std::optional<PhraseColumn> example_column(std::string_view words) {
    for (std::string_view start : {"example", "ejemplo"}) {
        if (!words.starts_with(start))
            continue;
        std::string_view rest = words.substr(start.size());
        int number = 1;
        if (rest.starts_with(" 1") || rest.starts_with(" 2")) {
            number = rest[1] - '0';
            rest.remove_prefix(2);
        }
        // This refuses a longer word that begins with the same letters, such as "examples".
        if (!rest.empty() && !rest.starts_with(' '))
            continue;
        if (!rest.empty())
            rest.remove_prefix(1);
        for (const auto& [part, language] : example_parts) {
            if (part != rest)
                continue;
            const bool spanish = language == Language::spanish;
            if (number == 1)
                return spanish ? PhraseColumn::example_1_spanish : PhraseColumn::example_1_english;
            return spanish ? PhraseColumn::example_2_spanish : PhraseColumn::example_2_english;
        }
    }
    return std::nullopt;
}

} // namespace

// Each title reads back through column_named as the same column, so "Example 1 Spanish" becomes
// "example 1 spanish". The final empty string is reached only for a value outside the enum.
std::string_view column_title(PhraseColumn column) {
    switch (column) {
    case PhraseColumn::spanish: return "Spanish";
    case PhraseColumn::english: return "English";
    case PhraseColumn::level: return "Level";
    case PhraseColumn::category: return "Category";
    case PhraseColumn::respelling: return "Respelling";
    case PhraseColumn::example_1_spanish: return "Example 1 Spanish";
    case PhraseColumn::example_1_english: return "Example 1 English";
    case PhraseColumn::example_2_spanish: return "Example 2 Spanish";
    case PhraseColumn::example_2_english: return "Example 2 English";
    }
    return "";
}

std::optional<PhraseColumn> column_named(std::string_view name) {
    const std::string words = name_words(name);
    for (const ColumnName& known : plain_names)
        if (known.words == words)
            return known.column;
    return example_column(words);
}

// One unknown or repeated name refuses the whole header, and so does an empty name before the last
// non-empty one, since no table matches empty words.
std::optional<std::vector<PhraseColumn>> columns_named(const std::vector<std::string_view>& names) {
    std::size_t count = names.size();
    while (count > 0 && trim(names[count - 1]).empty())
        --count;
    std::vector<PhraseColumn> columns;
    // Indexed by enum value, which assumes the members number 0 to 8 in step with
    // usual_column_order.
    std::array<bool, usual_column_order.size()> named{};
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<PhraseColumn> column = column_named(names[i]);
        if (!column || named[static_cast<std::size_t>(*column)])
            return std::nullopt;
        named[static_cast<std::size_t>(*column)] = true;
        columns.push_back(*column);
    }
    // A header whose names all trim to empty reaches here with nothing marked, so it is refused.
    if (!named[static_cast<std::size_t>(PhraseColumn::spanish)] ||
        !named[static_cast<std::size_t>(PhraseColumn::english)])
        return std::nullopt;
    return columns;
}

} // namespace dravelo
