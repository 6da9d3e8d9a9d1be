// The catalog shipped with the program, loaded through the real loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog.h"
#include "data/catalog_renames.h"
#include "data/category_names.h"

namespace dravelo {
namespace {

// Lower-case ASCII words of `text`, each with one space on both sides, so that a
// whole word or phrase is found by searching for " word ".
std::string spaced_words(const std::string& text) {
    std::string words = " ";
    for (const char c : text) {
        const bool ascii = static_cast<unsigned char>(c) < 0x80;
        if (!ascii || std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
            words += ascii ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : c;
        } else if (words.back() != ' ') {
            words += ' ';
        }
    }
    if (words.back() != ' ')
        words += ' ';
    return words;
}

// What an English text says without its parenthesised note, such as "(formal)".
std::string meaning_of(const std::string& english) {
    std::string outside;
    int depth = 0;
    for (const char c : english) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(depth - 1, 0);
        else if (depth == 0)
            outside += c;
    }
    return spaced_words(outside);
}

// The parenthesised note of an English text, or "" when it has none.
std::string note_of(const std::string& english) {
    const std::size_t open = english.rfind('(');
    const std::size_t close = english.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return "";
    return english.substr(open, close - open + 1);
}

// The catalog and the A2 to B2 pack compiled in beside it. Its rules of content hold
// over both: a learner with the pack on meets them together.
class EmbeddedCatalog : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        catalog_ = new std::vector<Expression>(load_embedded_catalog());
        pack_ = new std::vector<Expression>(load_embedded_pack());
        both_ = new std::vector<Expression>(*catalog_);
        both_->insert(both_->end(), pack_->begin(), pack_->end());
    }
    static void TearDownTestSuite() {
        delete catalog_;
        delete pack_;
        delete both_;
    }
    static const std::vector<Expression>& catalog() { return *catalog_; }
    static const std::vector<Expression>& pack() { return *pack_; }
    static const std::vector<Expression>& both() { return *both_; }

  private:
    static inline std::vector<Expression>* catalog_ = nullptr;
    static inline std::vector<Expression>* pack_ = nullptr;
    static inline std::vector<Expression>* both_ = nullptr;
};

TEST_F(EmbeddedCatalog, HasItsShape) {
    ASSERT_EQ(catalog().size(), 587u);
    std::set<std::string> phrases;
    for (const Expression& e : catalog()) {
        EXPECT_EQ(e.level, Level::A1) << e.spanish;
        EXPECT_EQ(e.examples.size(), 2u) << e.spanish;
        EXPECT_TRUE(phrases.insert(e.spanish).second) << "repeated phrase: " << e.spanish;
        for (const std::string* text : {&e.spanish, &e.transcription, &e.english})
            EXPECT_FALSE(text->empty()) << e.spanish;
        for (const Example& example : e.examples)
            EXPECT_FALSE(example.spanish.empty() || example.english.empty()) << e.spanish;
    }
}

TEST_F(EmbeddedCatalog, PackHoldsEnoughOfEachLevelAndNoTextTwice) {
    std::map<Level, std::size_t> levels;
    for (const Expression& e : pack()) {
        ++levels[e.level];
        EXPECT_EQ(e.examples.size(), 2u) << e.spanish;
        for (const std::string* text : {&e.spanish, &e.transcription, &e.english})
            EXPECT_FALSE(text->empty()) << e.spanish;
        for (const Example& example : e.examples)
            EXPECT_FALSE(example.spanish.empty() || example.english.empty()) << e.spanish;
    }
    EXPECT_EQ(levels[Level::A1], 0u);
    EXPECT_GE(levels[Level::A2], 250u);
    EXPECT_GE(levels[Level::B1], 200u);
    EXPECT_GE(levels[Level::B2], 150u);
    std::set<std::string> phrases;
    for (const Expression& e : both())
        EXPECT_TRUE(phrases.insert(e.spanish).second) << "repeated phrase: " << e.spanish;
}

// The pack reaches far beyond the catalog's 37 categories, each a name of the table.
TEST_F(EmbeddedCatalog, PackSpreadsOverManyCategories) {
    std::map<std::string, std::size_t> sizes;
    for (const Expression& e : pack())
        ++sizes[e.category];
    std::set<std::string> both_categories;
    for (const Expression& e : both())
        both_categories.insert(e.category);
    for (const auto& [category, size] : sizes) {
        EXPECT_TRUE(english_category_name(category)) << category << " has an English name";
        EXPECT_LE(size * 10, pack().size()) << category << " holds over a tenth of the pack";
    }
    EXPECT_GE(both_categories.size(), 70u);
}

TEST_F(EmbeddedCatalog, UsesTheThirtySevenCategories) {
    std::map<std::string, std::size_t> sizes;
    for (const CategoryCount& c : category_list(catalog(), {Level::A1}))
        sizes[c.category] = c.count;
    const std::set<std::string> expected = {
        "Afirmación",   "Animales",    "Bebidas",    "Cantidades",  "Casa",
        "Ciudad",       "Clima",       "Colores",    "Comida",      "Compras",
        "Comunicación", "Cortesía",    "Cuerpo",     "Deporte",     "Descripciones",
        "Despedidas",   "Días",        "Emociones",  "Expresiones", "Familia",
        "Naturaleza",   "Necesidades", "Números",    "Orientación", "Planes",
        "Presentación", "Reacciones",  "Respuestas", "Restaurante", "Ropa",
        "Rutina",       "Salud",       "Saludos",    "Tecnología",  "Tiempo",
        "Trabajo",      "Transporte"};
    std::set<std::string> got;
    for (const auto& [category, size] : sizes) {
        got.insert(category);
        EXPECT_TRUE(english_category_name(category)) << category << " has an English name";
    }
    EXPECT_EQ(got, expected);

    EXPECT_EQ(sizes["Comunicación"], 65u);
    EXPECT_EQ(sizes["Comida"], 62u);
    EXPECT_EQ(sizes["Cortesía"], 59u);
    EXPECT_EQ(sizes["Ciudad"], 41u);
    EXPECT_EQ(sizes["Casa"], 39u);
    std::size_t tiny = 0;
    for (const auto& [category, size] : sizes) {
        if (size <= 2)
            ++tiny;
        if (category != "Comunicación" && category != "Comida" && category != "Cortesía" &&
            category != "Ciudad") {
            EXPECT_LE(size, 39u) << category << " would outrank the five largest";
        }
    }
    EXPECT_EQ(tiny, 3u) << "three categories hold only one or two entries";
}

TEST_F(EmbeddedCatalog, HoldsTheFiveKnownEntries) {
    struct Known {
        const char *spanish, *transcription, *english, *category;
    } known[] = {
        {"Hola", "'ola", "Hello", "Saludos"},
        {"Buenos días", "'bwenos 'dias", "Good morning", "Saludos"},
        {"Los padres", "los 'pathres", "The parents", "Familia"},
        {"Marrón", "ma'rron", "Brown", "Colores"},
        {"Todo claro", "'totho 'klaro", "All clear", "Respuestas"},
    };
    for (const Known& k : known) {
        const auto found =
            std::find_if(catalog().begin(), catalog().end(),
                         [&](const Expression& e) { return e.spanish == k.spanish; });
        ASSERT_NE(found, catalog().end()) << k.spanish;
        EXPECT_EQ(found->transcription, k.transcription);
        EXPECT_EQ(found->english, k.english);
        EXPECT_EQ(found->category, k.category);
    }
    const Expression& hola = *std::find_if(catalog().begin(), catalog().end(),
                                           [](const Expression& e) { return e.spanish == "Hola"; });
    EXPECT_EQ(hola.examples[0].spanish, "Hola, ¿cómo estás?");
    EXPECT_EQ(hola.examples[0].english, "Hello, how are you?");
    EXPECT_EQ(hola.examples[1].spanish, "¡Hola! Me llamo Carlos.");
    EXPECT_EQ(hola.examples[1].english, "Hello! My name is Carlos.");
}

// A learner sees every example sentence once: no sentence serves two entries, none
// merely repeats an entry's phrase (with or without a closing full stop), and none
// is the first or last sentence of another example.
TEST_F(EmbeddedCatalog, UsesEveryExampleSentenceOnce) {
    std::set<std::string> phrases;
    for (const Expression& e : both())
        phrases.insert(e.spanish);
    std::map<std::string, std::string> used_by;
    for (const Expression& e : both()) {
        for (const Example& example : e.examples) {
            const auto [first, fresh] = used_by.emplace(example.spanish, e.spanish);
            EXPECT_TRUE(fresh) << '"' << example.spanish << "\" is an example of both \""
                               << first->second << "\" and \"" << e.spanish << '"';
            std::string bare = example.spanish;
            if (bare.ends_with('.'))
                bare.pop_back();
            EXPECT_FALSE(phrases.contains(example.spanish) || phrases.contains(bare))
                << '"' << example.spanish << "\", an example of \"" << e.spanish
                << "\", repeats an entry's phrase";
        }
    }
    for (const auto& [sentence, entry] : used_by) {
        const std::string first = sentence + ' ';
        const std::string last = ' ' + sentence;
        for (const auto& [other, other_entry] : used_by) {
            EXPECT_FALSE(other.starts_with(first) || other.ends_with(last))
                << '"' << sentence << "\" (" << entry << ") is part of \"" << other << "\" ("
                << other_entry << ')';
        }
    }
}

// Entries that mean the same in English, such as a formal phrase and its informal
// partner, each carry a different note; otherwise the cards cannot be told apart.
TEST_F(EmbeddedCatalog, TellsEntriesOfOneMeaningApartByTheirNotes) {
    std::map<std::string, std::vector<const Expression*>> by_meaning;
    for (const Expression& e : both())
        by_meaning[meaning_of(e.english)].push_back(&e);
    std::size_t shared = 0;
    for (const auto& [meaning, entries] : by_meaning) {
        if (entries.size() < 2)
            continue;
        ++shared;
        std::set<std::string> notes;
        for (const Expression* e : entries) {
            const std::string note = note_of(e->english);
            EXPECT_FALSE(note.empty()) << '"' << e->english << "\" (" << e->spanish
                                       << ") shares its meaning and needs a note such as (formal)";
            EXPECT_TRUE(notes.insert(note).second) << '"' << e->english << "\" (" << e->spanish
                                                   << ") repeats the note of another entry";
        }
    }
    EXPECT_GE(shared, 5u) << "the formal and informal pairs share their meaning";
}

// The words of a Spanish text, lower-cased as spaced_words does, its own marks
// (¿ ¡ « » — …) taken as spaces.
std::string spanish_words(std::string text) {
    for (const std::string mark : {"¿", "¡", "«", "»", "—", "…"}) {
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, mark.size(), " ");
    }
    return spaced_words(text);
}

// The catalog teaches Latin American Spanish: Spain's own words and its vosotros forms
// stay out of the phrases and examples, except in an entry that teaches such a word
// and says so in its English, as "Vale" does with "(Spain".
TEST_F(EmbeddedCatalog, SpeaksLatinAmericanSpanish) {
    const char* const spain[] = {"móvil",     "coche",    "coches", "nevera",   "ayuntamiento",
                                 "deberes",   "euro",     "euros",  "camarero", "camarera",
                                 "ordenador", "zumo",     "patata", "patatas",  "coger",
                                 "vosotros",  "vosotras", "os",     "vuestro",  "vuestra",
                                 "vais",      "sois"};
    for (const Expression& e : both()) {
        if (e.english.find("(Spain") != std::string::npos)
            continue;
        std::vector<const std::string*> spanish = {&e.spanish};
        for (const Example& example : e.examples)
            spanish.push_back(&example.spanish);
        for (const std::string* text : spanish) {
            const std::string words = spanish_words(*text);
            for (const char* word : spain)
                EXPECT_EQ(words.find(' ' + std::string(word) + ' '), std::string::npos)
                    << "Spain's \"" << word << "\" in: " << *text;
            // Verbs of vosotros end in -áis or -éis ("tenéis"); "dieciséis" is a number.
            for (const std::string ending : {"áis ", "éis "}) {
                for (std::size_t at = words.find(ending); at != std::string::npos;
                     at = words.find(ending, at + 1)) {
                    const bool number = words.compare(at - 1, 6, "séis ") == 0;
                    EXPECT_TRUE(number) << "a vosotros form in: " << *text;
                }
            }
        }
    }
}

// Notes and practice follow a renamed phrase: each new text is a phrase of the
// catalog, and no old one is.
TEST_F(EmbeddedCatalog, HasEveryRenamedPhraseByItsNewTextOnly) {
    std::set<std::string_view> phrases;
    for (const Expression& e : catalog())
        phrases.insert(e.spanish);
    for (const CatalogRename& rename : catalog_renames()) {
        EXPECT_TRUE(phrases.contains(rename.to)) << rename.to;
        EXPECT_FALSE(phrases.contains(rename.from)) << rename.from;
    }
}

// The English is American and writes the straight apostrophe of "Ana's parents"
// and straight double quotes, never their curly forms. "Garden" is British for the
// ground around a house, American for a plot of plants: it may stand only beside
// "yard", which says which is meant.
TEST_F(EmbeddedCatalog, WritesAmericanEnglishWithStraightQuotes) {
    const char* const curly[] = {"\u2018", "\u2019", "\u201C", "\u201D"};
    struct British {
        const char* word;
        const char* unless_beside; // the American word that makes it unambiguous
    } british[] = {{"shall", nullptr},     {"lovely", nullptr},    {"garden", "yard"},
                   {"half past", nullptr}, {"set menu", nullptr},  {"colour", nullptr},
                   {"favour", nullptr},    {"favourite", nullptr}, {"centre", nullptr},
                   {"theatre", nullptr},   {"neighbour", nullptr}, {"travelling", nullptr},
                   {"grey", nullptr},      {"mum", nullptr}};
    for (const Expression& e : both()) {
        std::vector<const std::string*> english = {&e.english};
        for (const Example& example : e.examples)
            english.push_back(&example.english);
        for (const std::string* text : english) {
            for (const char* mark : curly)
                EXPECT_EQ(text->find(mark), std::string::npos) << "curly quote in: " << *text;
            EXPECT_EQ(std::count(text->begin(), text->end(), '"') % 2, 0)
                << "unpaired quote in: " << *text;
            const std::string words = spaced_words(*text);
            const auto has = [&](const char* word) {
                return words.find(' ' + std::string(word) + ' ') != std::string::npos;
            };
            for (const British& b : british)
                EXPECT_FALSE(has(b.word) && !(b.unless_beside && has(b.unless_beside)))
                    << "British \"" << b.word << "\" in: " << *text;
        }
    }
}

} // namespace
} // namespace dravelo
