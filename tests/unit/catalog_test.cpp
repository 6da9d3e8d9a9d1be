// Catalog loading: a strict parse of the whole document, then a lenient conversion.
#include <gtest/gtest.h>

#include "data/catalog.h"

namespace dravelo {
namespace {

// Builds a one-or-more-entry document around the given entry texts.
std::string document(std::initializer_list<std::string_view> entries, std::string_view tail = "") {
    // Entries are joined with commas and wrapped in the "expressions" array. The tail goes after
    // the closing brace, so trailing text can be tested.
    std::string text = R"({"expressions": [)";
    // first keeps the comma out before the opening entry and puts one before each entry after it.
    bool first = true;
    for (std::string_view entry : entries) {
        text += first ? "" : ",";
        first = false;
        text += entry;
    }
    text += "]}";
    text += tail;
    return text;
}

// A complete entry with two examples, each a Spanish and English sentence pair that the conversion
// keeps.
constexpr std::string_view hola =
    R"({"spanish": "Hola", "transcription": "'ola", "english": "Hello",
    "level": "A1", "category": "Saludos",
    "examples": [["Hola, ¿cómo estás?", "Hello, how are you?"], ["¡Hola! Me llamo Carlos.", "Hello! My name is Carlos."]]})";
// Keys in reverse order, showing that conversion looks fields up by name.
constexpr std::string_view marron = R"({"examples": [], "category": "Colores", "level": "B2",
    "english": "Brown", "transcription": "ma'rron", "spanish": "Marrón"})";

// Entries come out in document order, each text field copied across, the level string mapped to
// its Level value and each example pair split into its spanish and english sentences.
TEST(Catalog, ConvertsEntriesInDocumentOrder) {
    const auto catalog = load_catalog(document({hola, marron}));
    ASSERT_EQ(catalog.size(), 2u);
    const Expression& first = catalog[0];
    EXPECT_EQ(first.spanish, "Hola");
    EXPECT_EQ(first.transcription, "'ola");
    EXPECT_EQ(first.english, "Hello");
    EXPECT_EQ(first.category, "Saludos");
    EXPECT_EQ(first.level, Level::A1);
    ASSERT_EQ(first.examples.size(), 2u);
    EXPECT_EQ(first.examples[1].spanish, "¡Hola! Me llamo Carlos.");
    EXPECT_EQ(first.examples[1].english, "Hello! My name is Carlos.");
    EXPECT_EQ(catalog[1].spanish, "Marrón");
    EXPECT_EQ(catalog[1].level, Level::B2);
    EXPECT_TRUE(catalog[1].examples.empty());
}

// The array form maps positions in this order: spanish, transcription, english, level, category,
// examples.
TEST(Catalog, AcceptsAnEntryWrittenAsSixValues) {
    const auto catalog = load_catalog(document(
        {R"(["Todo claro", "'totho 'klaro", "All clear", "B1", "Respuestas", [["a", "b"]]])"}));
    ASSERT_EQ(catalog.size(), 1u);
    EXPECT_EQ(catalog[0].spanish, "Todo claro");
    EXPECT_EQ(catalog[0].category, "Respuestas");
    EXPECT_EQ(catalog[0].level, Level::B1);
    EXPECT_EQ(catalog[0].examples.size(), 1u);
}

// Only the exact strings A1, A2, B1, B2 are kept. A lowercase level, leading space, C1 or an empty
// level drops just that entry, while hola and marron on either side stay in place.
TEST(Catalog, ConversionDropsOnlyWhatItCannotUse) {
    struct Case {
        std::string_view level;
        bool kept;
    } levels[] = {{"A1", true},  {"A2", true},   {"B1", true},  {"B2", true},
                  {"a1", false}, {" A1", false}, {"C1", false}, {"", false}};
    for (const Case& c : levels) {
        const std::string entry =
            R"({"spanish": "X", "transcription": "", "english": "", "category": "",
            "examples": [], "level": ")" +
            std::string(c.level) + "\"}";
        const auto catalog = load_catalog(document({hola, entry, marron}));
        EXPECT_EQ(catalog.size(), c.kept ? 3u : 2u) << "level \"" << c.level << "\"";
        EXPECT_EQ(catalog.front().spanish, "Hola");
        EXPECT_EQ(catalog.back().spanish, "Marrón");
    }

    // Only examples with exactly two sentences survive: ["solo"], [] and the three-sentence
    // example are dropped while the entry and its one good example stay.
    const auto examples =
        load_catalog(document({R"({"spanish": "Hola", "transcription": "", "english": "",
        "level": "A1", "category": "", "examples": [["Hola", "Hello"], ["solo"], [], ["a", "b", "c"]]})"}));
    ASSERT_EQ(examples.size(), 1u);
    ASSERT_EQ(examples[0].examples.size(), 1u);
    EXPECT_EQ(examples[0].examples[0].english, "Hello");
}

// No trimming or case folding is done, unknown keys are ignored and identical entries are both
// kept.
TEST(Catalog, TextsAreTakenOverUnchanged) {
    const auto catalog = load_catalog(document({R"({"spanish": "  Hola ", "transcription": "",
        "english": "", "level": "A1", "category": "saludos", "examples": [], "notes": "ignored"})",
                                                R"({"spanish": "  Hola ", "transcription": "",
        "english": "", "level": "A1", "category": "saludos", "examples": []})"}));
    ASSERT_EQ(catalog.size(), 2u) << "duplicates and unknown keys are not checked";
    EXPECT_EQ(catalog[0].spanish, "  Hola ");
    EXPECT_EQ(catalog[0].category, "saludos");
}

// The result is all or nothing: a fault anywhere gives an empty catalog rather than the entries
// that did convert.
TEST(Catalog, AnyFaultInTheDocumentEmptiesTheWholeCatalog) {
    const std::string valid = document({hola});
    // This baseline shows that a valid document loads, so the empty results below come from the
    // faults themselves.
    ASSERT_EQ(load_catalog(valid).size(), 1u);
    const std::string cases[] = {
        "",
        "[]",
        R"({"other": []})",
        R"({"expressions": {}})",
        document({hola}) + "x",
        R"({"expressions": [], "expressions": []})",
        document({hola, "\"Hola\""}),
        document({R"(["Hola", "'ola", "Hello", "A1", "Saludos"])"}),         // five values
        document({R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "examples": []})"}),                                             // no category
        document({R"({"spanish": "Hola", "spanish": "Hi", "transcription": "", "english": "",
            "level": "A1", "category": "", "examples": []})"}),              // repeated key
        document({R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": [], "notes": "a", "notes": "b"})"}), // repeated unknown key
        R"({"version": 1, "version": 2, "expressions": [)" + std::string(hola) +
            "]}", // at the top level
        R"({"source": {"author": "a", "author": "b"}, "expressions": [)" + std::string(hola) + "]}",
        document({R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": [], "tags": [{"x": 1, "x": 1}]})"}), // deep in an entry
        document({R"({"spanish": null, "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": []})"}),
        document({R"({"spanish": "Hola", "transcription": "", "english": "", "level": 1,
            "category": "", "examples": []})"}),
        document({R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": [["Hola", 2]]})"}),
        document({R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": ["Hola"]})"}),
    };
    // Repeated keys count as faults at any depth, even among unknown keys or inside ignored
    // values, as do wrong types, a five-value array and a missing category.
    for (const std::string& text : cases)
        EXPECT_TRUE(load_catalog(text).empty()) << text;
    // Spaces, newlines and tabs after the document are accepted, unlike the trailing "x" above.
    EXPECT_EQ(load_catalog(document({hola}, " \n\t ")).size(), 1u)
        << "trailing white space is fine";
}

} // namespace
} // namespace dravelo
