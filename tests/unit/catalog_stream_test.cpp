// The catalog read straight from its text: the strict reading's entries for every
// document it reads, and every document of another shape left to the strict reading.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "assets/assets.h"
#include "data/catalog_stream.h"
#include "data/catalog_tree.h"
#include "json/json_tree.h"

namespace dravelo {
namespace {

// A complete entry with all six keys in the usual order and examples written as pairs of
// sentences, used as the ordinary case.
constexpr std::string_view hola =
    R"({"spanish": "Hola", "transcription": "'ola", "english": "Hello",
    "level": "A1", "category": "Saludos",
    "examples": [["Hola, ¿cómo estás?", "Hello, how are you?"], ["¡Hola! Me llamo Carlos.", "Hello!"]]})";
// The same six keys in reverse order with an empty examples array, so a passing case shows the
// usual reading does not depend on key order.
constexpr std::string_view marron = R"({"examples": [], "category": "Colores", "level": "B2",
    "english": "Brown", "transcription": "ma'rron", "spanish": "Marrón"})";

// Wraps already comma-joined entry texts in the single top-level "expressions" key with no white
// space added, so catalog_of("") gives a document with an empty array.
std::string catalog_of(std::string_view entries) {
    return R"({"expressions": [)" + std::string(entries) + "]}";
}

// The shipped catalog must pass the usual reading and give exactly what the strict reading gives;
// 587 is its entry count, so this number moves whenever entries are added to or removed from the
// asset.
TEST(UsualCatalog, ReadsTheShippedCatalogAsTheStrictReadingDoes) {
    const auto usual = read_usual_catalog(assets::catalog_json);
    const auto strict = read_catalog_tree(assets::catalog_json);
    ASSERT_TRUE(usual);
    ASSERT_TRUE(strict);
    EXPECT_EQ(usual->size(), 587u);
    EXPECT_TRUE(*usual == *strict);
}

TEST(UsualCatalog, DocumentsOfTheUsualShapeGiveTheStrictReadingsEntries) {
    // The order of these cases matters: cases[4], the escape case, is read again below by index.
    const std::string cases[] = {
        catalog_of(""),
        catalog_of(hola),
        catalog_of(std::string(hola) + "," + std::string(marron)),
        " \n" + catalog_of(marron) + " \t\n",
        // Escapes in texts and in keys, which are compared as they read.
        catalog_of(
            R"({"sp\u0061nish": "Ma\u00f1ana \"ya\"", "transcription": "\\", "english": "\ud83d\ude00",
            "level": "B1", "category": "", "examples": [["\n", "\t"]]})"),
        // What the conversion drops later is read all the same.
        catalog_of(
            R"({"spanish": "X", "transcription": "", "english": "", "level": "C1", "category": "",
            "examples": [["solo"], [], ["a", "b", "c"]]})"),
    };
    // Each case must pass both readings, and the two entry lists must compare equal as a whole.
    for (const std::string& text : cases) {
        const auto usual = read_usual_catalog(text);
        const auto strict = read_catalog_tree(text);
        ASSERT_TRUE(usual) << text;
        ASSERT_TRUE(strict) << text;
        EXPECT_TRUE(*usual == *strict) << text;
    }
    const auto read = read_usual_catalog(cases[4]);
    ASSERT_EQ(read->size(), 1u);
    EXPECT_EQ(read->front().spanish, "Mañana \"ya\"");
    EXPECT_EQ(read->front().english, "\xF0\x9F\x98\x80");
    // Examples stay as raw lists of strings at this stage, with \n and \t decoded into the control
    // characters themselves.
    EXPECT_EQ(read->front().examples, (std::vector<std::vector<std::string>>{{"\n", "\t"}}));
}

// The usual reading refuses every case here, whether or not it is valid; strictly_valid records
// whether the strict reading accepts it. Entries written as arrays, unknown entry keys and extra
// top-level keys are valid but outside the usual shape, so a caller that gets nothing back has to
// fall back to the strict reading.
TEST(UsualCatalog, EveryOtherDocumentIsLeftToTheStrictReading) {
    const std::string entry = std::string(hola);
    struct Case {
        std::string text;
        bool strictly_valid;
    } cases[] = {
        {catalog_of(R"(["Todo claro", "'totho", "All clear", "B1", "Respuestas", [["a", "b"]]])"),
         true},
        {catalog_of(
             R"({"spanish": "X", "transcription": "", "english": "", "level": "A1", "category": "",
            "examples": [], "notes": "ignored"})"),
         true},
        {R"({"version": 1, "expressions": [)" + entry + "]}", true},
        {R"({"expressions": [)" + entry + R"(], "source": "x"})", true},
        {"\xEF\xBB\xBF" + catalog_of(entry), false},
        {"", false},
        {"[]", false},
        {"{}", false},
        {R"({"expressions": {}})", false},
        {R"({"expressions": null})", false},
        {R"({"expressions": [], "expressions": []})", false},
        {catalog_of(entry) + "x", false},
        {catalog_of(entry + ", \"Hola\""), false},
        {catalog_of(R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "examples": []})"),
         false},
        {catalog_of(R"({"spanish": "Hola", "spanish": "Hi", "transcription": "", "english": "",
            "level": "A1", "category": "", "examples": []})"),
         false},
        {catalog_of(R"({"spanish": null, "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": []})"),
         false},
        {catalog_of(R"({"spanish": "Hola", "transcription": "", "english": "", "level": 1,
            "category": "", "examples": []})"),
         false},
        {catalog_of(R"({"spanish": ["Hola"], "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": []})"),
         false},
        {catalog_of(R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": "none"})"),
         false},
        {catalog_of(R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": [["Hola", 2]]})"),
         false},
        {catalog_of(R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": ["Hola"]})"),
         false},
        {catalog_of(R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": [[["a", "b"]]]})"),
         false},
        {catalog_of(R"({"spanish": "Hola", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": [{"es": "a"}]})"),
         false},
    };
    for (const Case& c : cases) {
        // The optional is falsy on refusal; the strict reading's has_value() must match the
        // expected validity exactly.
        EXPECT_FALSE(read_usual_catalog(c.text)) << c.text;
        EXPECT_EQ(read_catalog_tree(c.text).has_value(), c.strictly_valid) << c.text;
    }
}

// The usual reading's limit on values counts every value in the document, containers included.
TEST(UsualCatalog, TakesNoMoreValuesThanTheStrictReading) {
    // The root, the array of entries, the entry, its five texts, its examples and the
    // one example make ten values; the sentences of the example make the rest.
    const auto with_values = [](std::size_t values) {
        std::string sentences;
        // The loop runs from 10 up to values - 1, so it adds values - 10 sentences. For example,
        // with_values(12) adds "a","a", which gives 10 + 2 = 12 values.
        for (std::size_t i = 10; i < values; ++i)
            sentences += i == 10 ? "\"a\"" : ",\"a\"";
        return catalog_of(R"({"spanish": "X", "transcription": "", "english": "", "level": "A1",
            "category": "", "examples": [[)" +
                          sentences + "]]}");
    };
    // Exactly max_json_values values are accepted and one more is refused, so the limit is
    // inclusive.
    EXPECT_TRUE(read_usual_catalog(with_values(max_json_values)));
    EXPECT_FALSE(read_usual_catalog(with_values(max_json_values + 1)));
}

} // namespace
} // namespace dravelo
