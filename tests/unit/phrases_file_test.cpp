// phrases.json: strict reading, the catalog's layout, and keeping a damaged file.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/assets.h"
#include "data/catalog.h"
#include "phrases/phrases_file.h"
#include "support/temp_dir.h"
#include "json/json_tree.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::set_aside_copies;
using testing::TempDir;
using testing::write_text;

// A file as the program writes it, byte for byte; the invalid cases below each spoil
// it in one place.
constexpr std::string_view known_file = R"({
  "version": 1,
  "expressions": [
    {
      "spanish": "¿Qué tal?",
      "transcription": "ke 'tal",
      "english": "How are you?",
      "level": "A1",
      "category": "Saludos",
      "examples": [
        [
          "¿Qué tal, Ana?",
          "How are you, Ana?"
        ],
        [
          "Dijo \"¿qué tal?\"\ny se fue.",
          "She said \"how are you?\"\nand left."
        ]
      ]
    },
    {
      "spanish": "Mi frase",
      "transcription": "",
      "english": "My phrase",
      "level": "B2",
      "category": "Mis frases",
      "examples": []
    }
  ]
})";

// The in-memory twin of known_file. Expression is filled in the order spanish, transcription,
// english, category, examples, level, which is not the order the file writes its members in. Both
// format tests and many reader cases compare against this value, so it must stay in step with
// known_file. The second phrase shows the smallest accepted form: an empty transcription and no
// examples.
std::vector<Expression> known_phrases() {
    return {
        {"¿Qué tal?",
         "ke 'tal",
         "How are you?",
         "Saludos",
         {{"¿Qué tal, Ana?", "How are you, Ana?"},
          {"Dijo \"¿qué tal?\"\ny se fue.", "She said \"how are you?\"\nand left."}},
         Level::A1},
        {"Mi frase", "", "My phrase", "Mis frases", {}, Level::B2},
    };
}

// `text` with the first `from` replaced by `to`; the test fails when there is none.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    // The text is copied into an owned string so that it can be edited in place and returned.
    std::string out(text);
    // Only the first match is used. A `from` that also occurs earlier in the text would spoil the
    // wrong place, so each case picks a piece that first occurs where the fault is meant to go.
    const std::size_t at = out.find(from);
    // EXPECT rather than ASSERT, so a stale `from` marks the test failed and prints the missing
    // piece, while the caller still gets a string back.
    EXPECT_NE(at, std::string::npos) << from;
    // When nothing matches, the text is returned unspoiled. A rejection case built on it would
    // then test the valid file, but the failed EXPECT above already reports it.
    if (at != std::string::npos)
        out.replace(at, from.size(), to);
    return out;
}

// Every reader case starts from known_file and changes one piece, so a rejection points at that
// single change.
std::string known_with(std::string_view from, std::string_view to) {
    return replaced(known_file, from, to);
}

// A phrase with every field, which the cases below change in one place.
Expression sample_phrase() {
    // Has one example and a level other than those in known_file. The storable-phrase cases each
    // change one field of it, and the large-file test builds on it.
    return {"Hola", "'ola", "Hello", "Saludos", {{"Hola, Ana.", "Hello, Ana."}}, Level::A2};
}

// Reading and writing are checked against each other. The text must parse to known_phrases(), and
// formatting known_phrases() must give the same bytes back. Any change to indentation, member
// order or escaping in format_phrases breaks the second check.
TEST(PhrasesFormat, AKnownFileIsWrittenByteExact) {
    // parse_phrases gives an empty result on any fault. The ASSERT stops the test before that
    // result is dereferenced.
    const auto phrases = parse_phrases(known_file);
    ASSERT_TRUE(phrases);
    EXPECT_EQ(*phrases, known_phrases());
    EXPECT_EQ(format_phrases(known_phrases()), known_file);
}

TEST(PhrasesFormat, NoPhrasesIsWrittenByteExact) {
    // An empty list is written as "[]" on the member's own line, not spread over two lines as a
    // filled list is.
    constexpr std::string_view empty = "{\n  \"version\": 1,\n  \"expressions\": []\n}";
    EXPECT_EQ(format_phrases({}), empty);
    const auto phrases = parse_phrases(empty);
    ASSERT_TRUE(phrases);
    EXPECT_TRUE(phrases->empty());
}

// The catalog is written as the learner's phrases are, but for the version: the whole
// shipped catalog, 587 phrases of every level and category, is the proof of the layout.
TEST(PhrasesFormat, TheCatalogIsWrittenInItsOwnLayoutWithTheVersionFirst) {
    // The catalog built into the program, read through the same phrase reader the test is
    // checking.
    const std::vector<Expression> catalog = load_embedded_catalog();
    // An empty catalog would make the byte comparison below prove nothing.
    ASSERT_FALSE(catalog.empty());
    const std::string text = format_phrases(catalog);
    // The expected text is the shipped catalog asset with a version line added after the opening
    // brace. replaced() edits only the first "{\n", which is the document's own opening. So the
    // asset matches format_phrases output byte for byte, apart from having no version member.
    EXPECT_EQ(text, replaced(assets::catalog_json, "{\n", "{\n  \"version\": 1,\n"));
    // Compares the optional result with a vector directly: it is equal only when a value is
    // present and matches.
    EXPECT_EQ(parse_phrases(text), catalog);
}

TEST(PhrasesFormat, AwkwardTextsReadBackExactlyAndRewriteByteIdentical) {
    const std::vector<Expression> phrases = {
        {"Dijo \"sí\" \\ o/no",
         "'dixo \"si\"",
         "He said \"yes\" \\ or/no",
         "Comillas \"y\" \\",
         {{"Línea uno\nlínea dos\n", "\nLine one\nline two"}, {"\\n no es salto", "\\\"\\\\"}},
         Level::B1},
        {"🙂 ¿Qué? ñandú, pingüino, 日本語",
         "🙂",
         "Emoji 👍🏽 and accents: àéîõü",
         "Emoji 🎉",
         {{"👨‍👩‍👧 familia", "👨‍👩‍👧 family"}},
         Level::A2},
        {"Hola", "", "Hello", "", {{"", ""}}, Level::B2},
        {std::string(max_phrase_text_length, 'a'),
         std::string(max_phrase_text_length, 'b'),
         std::string(max_phrase_text_length, 'c'),
         "",
         {{std::string(max_phrase_text_length / 2, '\n') + std::string(1000, 'd'),
           std::string(max_phrase_text_length, '"')}},
         Level::A1},
        // 2,000 characters of four bytes each: a length counts characters, not bytes.
        {[] {
             // Builds max_phrase_text_length copies of a four-byte character. The text is four
             // times the limit in bytes and exactly at the limit in characters, so it must still
             // be written and read back.
             std::string text;
             for (std::size_t i = 0; i < max_phrase_text_length; ++i)
                 text += "😀";
             return text;
         }(),
         "",
         "Smiles",
         "",
         {},
         Level::A1},
        // Line and paragraph separators are no control characters.
        {"Uno\u2028dos\u2029tres", "", "One two three", "", {}, Level::A1},
    };
    // Each phrase mixes quotes, backslashes, slashes, line breaks, emoji with joiners and
    // modifiers, and texts at the length limit. Any of these could break a writer that escapes too
    // much or too little.
    const std::string text = format_phrases(phrases);
    // Each piece must appear verbatim. Quote and backslash are escaped, a line break is written as
    // \n, the slash is left bare, and accented letters, emoji and the line and paragraph
    // separators stay raw UTF-8.
    for (const std::string_view piece :
         {R"("spanish": "Dijo \"sí\" \\ o/no",)", R"("Línea uno\nlínea dos\n",)",
          R"("\\n no es salto",)", R"("\\\"\\\\")",
          R"("english": "Emoji 👍🏽 and accents: àéîõü",)",
          "\"spanish\": \"Uno\u2028dos\u2029tres\","})
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    EXPECT_EQ(text.find("\\u"), std::string::npos) << "nothing is written as a \\u escape";

    // The escaped form has to read back as the exact bytes that were written.
    const auto again = parse_phrases(text);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, phrases);
    // Rewriting the parsed phrases must give the identical text, so a load-and-save cycle leaves
    // the file unchanged.
    EXPECT_EQ(format_phrases(*again), text);
}

// Each case is a text the reader must take, paired with the phrases it must yield. Member order,
// white space and escapes do not matter, but texts are kept exactly as written, including case,
// accents and outer spaces.
TEST(PhrasesReader, AcceptsEveryValidForm) {
    const std::vector<Expression> known = known_phrases();
    // Copies the known phrases and applies one change, so each expected value differs from
    // known_phrases() in exactly the place the text does.
    const auto with = [&](auto change) {
        std::vector<Expression> phrases = known;
        change(phrases);
        return phrases;
    };
    // name labels the case in failure messages, text is the input, and expected is the full result
    // the parse must equal.
    struct Case {
        const char* name;
        std::string text;
        std::vector<Expression> expected;
    } cases[] = {
        {"the known file", std::string(known_file), known},
        {"the version last",
         R"({"expressions": [{"spanish": "Mi frase", "transcription": "", "english": "My phrase",
             "level": "B2", "category": "Mis frases", "examples": []}], "version": 1})",
         with([](auto& p) { p.erase(p.begin()); })},
        {"a phrase's fields in another order",
         R"({"version": 1, "expressions": [{"examples": [], "category": "Mis frases",
             "level": "B2", "english": "My phrase", "transcription": "", "spanish": "Mi frase"}]})",
         with([](auto& p) { p.erase(p.begin()); })},
        {"no white space",
         R"({"version":1,"expressions":[{"spanish":"Mi frase","transcription":"",)"
         R"("english":"My phrase","level":"B2","category":"Mis frases","examples":[]}]})",
         with([](auto& p) { p.erase(p.begin()); })},
        {"escapes that read as the same text",
         known_with(R"("spanish": "¿Qué tal?")", R"("spanish": "\u00bfQu\u00E9 tal?")"), known},
        {"an escaped solidus", known_with(R"("Mis frases")", R"("Mis\/frases")"),
         with([](auto& p) { p[1].category = "Mis/frases"; })},
        {"an emoji as an escaped surrogate pair",
         known_with(R"("transcription": "")", R"("transcription": "\ud83d\ude42")"),
         with([](auto& p) { p[1].transcription = "🙂"; })},
        {"an escaped line break in an example", known_with("y se fue.", R"(y\u000ase\nfue.)"),
         with([](auto& p) { p[0].examples[1].spanish = "Dijo \"¿qué tal?\"\ny\nse\nfue."; })},
        {"one example",
         known_with(R"("examples": [])", R"("examples": [["Es mi frase.", "It is my phrase."]])"),
         with([](auto& p) {
             p[1].examples = {{"Es mi frase.", "It is my phrase."}};
         })},
        {"every level", known_with(R"("level": "B2")", R"("level": "B1")"),
         with([](auto& p) { p[1].level = Level::B1; })},
        {"no category", known_with(R"("category": "Saludos")", R"("category": "")"),
         with([](auto& p) { p[0].category = ""; })},
        {"Spanish texts differing only in accents and case",
         known_with(R"("spanish": "Mi frase")", R"("spanish": "¿QUE TAL?")"),
         with([](auto& p) { p[1].spanish = "¿QUE TAL?"; })},
        {"white space around a Spanish text", known_with(R"("Mi frase")", R"(" Mi frase ")"),
         with([](auto& p) { p[1].spanish = " Mi frase "; })},
    };
    // ASSERT stops the whole test at the first text that fails to parse, printing its name and
    // text. EXPECT_EQ then reports a wrong result and moves on to the next case.
    for (const Case& c : cases) {
        const auto parsed = parse_phrases(c.text);
        ASSERT_TRUE(parsed) << c.name << "\n" << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.name;
    }
}

TEST(PhrasesReader, AnyFaultRejectsTheWholeFile) {
    // This is exactly how known_file lays out the first example of the first phrase, indentation
    // included, so known_with can find it. Replacing it with two copies joined by ",\n" gives that
    // phrase three examples: the two copies plus the original second. That is one more than the
    // reader allows.
    const std::string first_example = "[\n          \"¿Qué tal, Ana?\",\n          \"How are "
                                      "you, Ana?\"\n        ]";
    // One character past max_phrase_text_length, in one-byte characters.
    const std::string long_text(max_phrase_text_length + 1, 'a');
    // Collects max_phrase_text_length + 1 copies of a two-byte letter. The length in characters is
    // one past the limit, while the byte length is about double. A reader counting bytes would
    // therefore reject it for the wrong reason, and one counting something else might wrongly
    // accept it.
    std::string long_accented;
    for (std::size_t i = 0; i <= max_phrase_text_length; ++i)
        long_accented += "ñ";
    // Each case is one invalid text. Cases are grouped by the part of the file they spoil: the
    // document, version, list, phrase, field types, level, examples, texts, UTF-8, and uniqueness
    // of the Spanish texts.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        // The document
        {"empty", ""},
        {"null", "null"},
        {"a top-level array", "[1, []]"},
        {"truncated", std::string(known_file.substr(0, known_file.size() / 2))},
        {"trailing text", std::string(known_file) + " {}"},
        {"byte order mark", "\xEF\xBB\xBF" + std::string(known_file)},
        {"the catalog's own document, without a version", known_with("\n  \"version\": 1,", "")},
        // version
        {"version 2", known_with(R"("version": 1)", R"("version": 2)")},
        {"version 0", known_with(R"("version": 1)", R"("version": 0)")},
        {"version -1", known_with(R"("version": 1)", R"("version": -1)")},
        {"version written as a fraction", known_with(R"("version": 1)", R"("version": 1.0)")},
        {"version with an exponent", known_with(R"("version": 1)", R"("version": 1e0)")},
        {"version as text", known_with(R"("version": 1)", R"("version": "1")")},
        {"version null", known_with(R"("version": 1)", R"("version": null)")},
        {"version twice", known_with(R"("version": 1,)", R"("version": 1, "version": 1,)")},
        // the list
        {"no list", R"({"version": 1})"},
        {"the list an object", R"({"version": 1, "expressions": {}})"},
        {"the list null", R"({"version": 1, "expressions": null})"},
        {"the list twice", known_with(R"("version": 1,)", R"("version": 1, "expressions": [],)")},
        {"another member", known_with(R"("version": 1,)", R"("version": 1, "notes": {},)")},
        {"the list under another name", known_with(R"("expressions")", R"("phrases")")},
        // a phrase
        {"a phrase null", known_with("[\n    {", "[null,\n    {")},
        {"a phrase a string", known_with("[\n    {", "[\"Hola\",\n    {")},
        {"a phrase empty", known_with("[\n    {", "[{},\n    {")},
        {"a phrase as an array of its values",
         known_with("[\n    {", R"([["Hola", "", "Hello", "A1", "", []], {)")},
        {"a phrase with another member",
         known_with(R"("examples": [])", R"("examples": [], "note": "")")},
        {"a member twice in a phrase",
         known_with(R"("examples": [])", R"("examples": [], "examples": [])")},
        {"a member twice in place of another",
         known_with(R"("transcription": "",)", R"("english": "My phrase",)")},
        {"a member's name in another case", known_with(R"("english": "My)", R"("English": "My)")},
        {"Spanish missing", known_with(R"("spanish": "Mi frase",)", "")},
        {"transcription missing", known_with(R"("transcription": "",)", "")},
        {"English missing", known_with(R"("english": "My phrase",)", "")},
        {"level missing", known_with(R"("level": "B2",)", "")},
        {"category missing", known_with(R"("category": "Mis frases",)", "")},
        {"examples missing", known_with(R"(,
      "examples": [])",
                                        "")},
        // fields of the wrong type
        {"Spanish a number", known_with(R"("Mi frase")", "1")},
        {"transcription null", known_with(R"("transcription": "")", R"("transcription": null)")},
        {"English an array", known_with(R"("My phrase")", R"(["My phrase"])")},
        {"level a number", known_with(R"("level": "B2")", R"("level": 2)")},
        {"category true", known_with(R"("Mis frases")", "true")},
        {"examples an object", known_with(R"("examples": [])", R"("examples": {})")},
        {"examples null", known_with(R"("examples": [])", R"("examples": null)")},
        {"examples a string", known_with(R"("examples": [])", R"("examples": "")")},
        // level
        {"level C1", known_with(R"("level": "B2")", R"("level": "C1")")},
        {"level in lower case", known_with(R"("level": "B2")", R"("level": "b2")")},
        {"level with a space", known_with(R"("level": "B2")", R"("level": "B2 ")")},
        {"level empty", known_with(R"("level": "B2")", R"("level": "")")},
        // examples
        {"three examples", known_with(first_example, first_example + ",\n" + first_example)},
        {"an example of one sentence", known_with(R"("examples": [])", R"("examples": [["Sí"]])")},
        {"an example of three sentences",
         known_with(R"("examples": [])", R"("examples": [["Sí", "Yes", "Oui"]])")},
        {"an example empty", known_with(R"("examples": [])", R"("examples": [[]])")},
        {"an example a string", known_with(R"("examples": [])", R"("examples": ["Sí"])")},
        {"an example an object",
         known_with(R"("examples": [])", R"("examples": [{"spanish": "Sí", "english": "Yes"}])")},
        {"an example's sentence a number",
         known_with(R"("examples": [])", R"("examples": [["Sí", 1]])")},
        {"an example's sentence null",
         known_with(R"("examples": [])", R"("examples": [[null, "Yes"]])")},
        // texts
        {"Spanish empty", known_with(R"("Mi frase")", R"("")")},
        {"Spanish only spaces", known_with(R"("Mi frase")", R"("   ")")},
        {"Spanish only an ideographic space", known_with(R"("Mi frase")", R"("\u3000")")},
        {"English empty", known_with(R"("My phrase")", R"("")")},
        {"English only a no-break space", known_with(R"("My phrase")", "\"\u00a0\"")},
        {"Spanish too long", known_with(R"("Mi frase")", '"' + long_text + '"')},
        {"transcription too long",
         known_with(R"("transcription": "")", "\"transcription\": \"" + long_text + '"')},
        {"English too long", known_with(R"("My phrase")", '"' + long_text + '"')},
        {"category too long", known_with(R"("Mis frases")", '"' + long_text + '"')},
        {"an example's English too long, in two-byte characters",
         known_with(R"("How are you, Ana?")", '"' + long_accented + '"')},
        {"a tab in Spanish", known_with(R"("Mi frase")", R"("Mi\tfrase")")},
        {"a line break in Spanish", known_with(R"("Mi frase")", R"("Mi\nfrase")")},
        {"a line break in English", known_with(R"("My phrase")", R"("My\nphrase")")},
        {"a line break in the transcription", known_with(R"("ke 'tal")", R"("ke\n'tal")")},
        {"a carriage return in an example", known_with("\\ny se fue", "\\r\\ny se fue")},
        {"an escaped NUL in the category", known_with(R"("Mis frases")", R"("Mis\u0000frases")")},
        {"a control character in an example", known_with("¿Qué tal, Ana?", R"(\u0001)")},
        {"DEL in the category", known_with(R"("Mis frases")", "\"Mis\x7f"
                                                              "frases\"")},
        {"a C1 control character in English", known_with(R"("My phrase")", R"("My\u0085phrase")")},
        {"a C1 control character as UTF-8", known_with(R"("My phrase")", "\"My\xC2\x9Fphrase\"")},
        // UTF-8
        {"a byte that starts nothing", known_with(R"("Mi frase")", "\"Mi\xFF"
                                                                   "frase\"")},
        {"a sequence cut short", known_with(R"("Mi frase")", "\"Mi frase\xC3\"")},
        {"an overlong form", known_with(R"("Mi frase")", "\"Mi\xC0\xAF"
                                                         "frase\"")},
        {"a surrogate as UTF-8", known_with(R"("Mi frase")", "\"Mi\xED\xA0\x80"
                                                             "frase\"")},
        {"beyond U+10FFFF", known_with(R"("Mi frase")", "\"Mi\xF4\x90\x80\x80"
                                                        "frase\"")},
        {"a lone surrogate escape", known_with(R"("Mi frase")", R"("Mi\ud800frase")")},
        {"surrogate escapes reversed", known_with(R"("Mi frase")", R"("Mi\udc00\ud800frase")")},
        // Spanish texts unique
        {"a Spanish text twice", known_with(R"("Mi frase")", R"("¿Qué tal?")")},
        {"a Spanish text twice, once escaped",
         known_with(R"("Mi frase")", R"("\u00bfQu\u00e9 tal?")")},
    };
    // The result is tested as a boolean. Any fault anywhere must make parse_phrases give nothing
    // at all, not the phrases that came before the fault. EXPECT lets every case run and reports
    // each failing one with its text.
    for (const Case& c : cases)
        EXPECT_FALSE(parse_phrases(c.text)) << c.name << "\n" << c.text;
}

// What is_storable_phrase refuses, the file refuses once written, so that a phrase the
// program may hold is all the screens need to check before adding one.
TEST(PhrasesReader, StorablePhrasesAreExactlyThoseTheFileTakes) {
    // Copies sample_phrase and applies one change, so each case isolates one field.
    const auto with = [](auto change) {
        Expression phrase = sample_phrase();
        change(phrase);
        return phrase;
    };
    // One character past the limit, used on each text field in turn.
    const std::string long_text(max_phrase_text_length + 1, 'x');
    // storable is the answer expected from is_storable_phrase, and also from the write-then-read
    // round trip below.
    struct Case {
        const char* name;
        Expression phrase;
        bool storable;
    } cases[] = {
        {"the sample", sample_phrase(), true},
        {"no examples", with([](Expression& p) { p.examples.clear(); }), true},
        {"two examples", with([](Expression& p) {
             // Two examples is the most allowed.
             p.examples.push_back({"Hola.", "Hello."});
         }),
         true},
        {"an empty example", with([](Expression& p) {
             // Empty example sentences are allowed, unlike an empty Spanish or English text.
             p.examples[0] = {"", ""};
         }),
         true},
        {"no transcription or category",
         with([](Expression& p) { p.transcription = p.category = ""; }), true},
        {"line breaks in an example", with([](Expression& p) {
             // Line breaks are allowed in examples only. The same character in Spanish or in the
             // category is refused below.
             p.examples[0] = {"\n", "\n\n"};
         }),
         true},
        {"three examples", with([](Expression& p) {
             // Three copies of the single example, one more than the two allowed.
             p.examples = {p.examples[0], p.examples[0], p.examples[0]};
         }),
         false},
        {"Spanish empty", with([](Expression& p) { p.spanish = ""; }), false},
        {"Spanish blank", with([](Expression& p) { p.spanish = " \u3000 "; }), false},
        {"English empty", with([](Expression& p) { p.english = ""; }), false},
        {"Spanish too long", with([&](Expression& p) { p.spanish = long_text; }), false},
        {"transcription too long", with([&](Expression& p) { p.transcription = long_text; }),
         false},
        {"English too long", with([&](Expression& p) { p.english = long_text; }), false},
        {"category too long", with([&](Expression& p) { p.category = long_text; }), false},
        {"an example's Spanish too long",
         with([&](Expression& p) { p.examples[0].spanish = long_text; }), false},
        {"an example's English too long",
         with([&](Expression& p) { p.examples[0].english = long_text; }), false},
        {"a line break in Spanish", with([](Expression& p) { p.spanish = "Ho\nla"; }), false},
        {"a line break in the category", with([](Expression& p) { p.category = "a\n"; }), false},
        {"a tab in English", with([](Expression& p) { p.english = "Hel\tlo"; }), false},
        {"a NUL in the transcription",
         with([](Expression& p) { p.transcription = std::string("'o\0la", 5); }), false},
        {"a carriage return in an example",
         with([](Expression& p) { p.examples[0].english = "Hello,\r\nAna."; }), false},
        {"DEL in an example", with([](Expression& p) { p.examples[0].spanish = "\x7f"; }), false},
        {"not UTF-8 in Spanish", with([](Expression& p) { p.spanish = "Hol\xE1"; }), false},
        {"not UTF-8 in an example",
         with([](Expression& p) { p.examples[0].english = "Hello\xC3"; }), false},
    };
    // The same phrase goes through both paths. is_storable_phrase must agree with what the file
    // reader would do after format_phrases writes the phrase.
    for (const Case& c : cases) {
        EXPECT_EQ(is_storable_phrase(c.phrase), c.storable) << c.name;
        // `{&c.phrase, 1}` makes a one-element span over the case's phrase, so no vector is built.
        // format_phrases writes even a phrase that is not storable, which lets the reader's
        // verdict on it be checked.
        const auto read = parse_phrases(format_phrases({&c.phrase, 1}));
        // The file must be readable exactly when the phrase is storable, so no phrase the screens
        // accept can later make the whole file unreadable.
        EXPECT_EQ(read.has_value(), c.storable) << c.name;
        if (read) {
            // A storable phrase must also read back with every field unchanged.
            EXPECT_EQ(*read, std::vector<Expression>{c.phrase}) << c.name;
        }
    }
}

// Builds a list whose value count exceeds max_json_values, then checks that it reads back whole
// and that a fault at its very end still refuses it.
TEST(PhrasesReader, TensOfThousandsOfPhrasesReadBackWhole) {
    // More values than the JSON tree takes: the list is read as it comes, never held
    // whole, so no number of phrases is too many.
    constexpr std::size_t count = 80'000;
    // The 13 values are: the phrase object, its five texts (spanish, transcription, english,
    // level, category), the examples array, two example arrays, and their four sentences. That
    // gives 1 + 5 + 1 + 2 + 4 = 13, and 80,000 phrases make 1,040,000 values.
    constexpr std::size_t values_per_phrase = 13; // the object, 5 texts, 2 examples of 2
    // Guards the test's premise. If max_json_values grew past this count, a reader that held the
    // whole tree would pass too.
    ASSERT_GT(count * values_per_phrase, max_json_values);
    std::vector<Expression> phrases;
    phrases.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Expression phrase = sample_phrase();
        // The number keeps each Spanish text distinct, since the reader refuses repeats.
        phrase.spanish = "Frase número " + std::to_string(i);
        // Cycles through every level so that each is written and read many times.
        phrase.level = all_levels[i % all_levels.size()];
        // The second example carries quotes and a line break, so escaping is exercised in every
        // phrase.
        phrase.examples.push_back({"Otra \"frase\".", "Another\nphrase."});
        phrases.push_back(std::move(phrase));
    }
    std::string text = format_phrases(phrases);
    const auto read = parse_phrases(text);
    ASSERT_TRUE(read);
    // EXPECT_TRUE on == instead of EXPECT_EQ, so a failure does not print 80,000 phrases.
    EXPECT_TRUE(*read == phrases);

    // The last phrase repeating the first refuses the file.
    const std::string last = "\"Frase número " + std::to_string(count - 1) + "\"";
    // Only the last phrase's text is changed, to a copy of the first phrase's. The repeat is then
    // met at the very end of a list the reader never holds whole.
    text.replace(text.rfind(last), last.size(), "\"Frase número 0\"");
    // The reader still has to remember every Spanish text seen so far to notice the repeat.
    EXPECT_FALSE(parse_phrases(text));
}

TEST(PhrasesFile, AMissingFileGivesNoPhrasesAndWritesNothing) {
    TempDir dir;
    // A path in an empty folder, so the file does not exist.
    DataFile file{dir / "phrases.json", false};
    EXPECT_TRUE(read_phrases(file).empty());
    // A missing file is not damage, so nothing is marked to be kept aside before the next write.
    EXPECT_FALSE(file.set_aside_before_write);
    // Reading must not create the file or any copy of it.
    EXPECT_TRUE(std::filesystem::is_empty(dir.path)) << "reading creates no file";

    // A DataFile with no path, such as when there is no data folder. Reading still yields no
    // phrases and marks nothing.
    DataFile nowhere;
    EXPECT_TRUE(read_phrases(nowhere).empty());
    EXPECT_FALSE(nowhere.set_aside_before_write);
}

TEST(PhrasesFile, ReadingMarksAnUnusableFileAndLeavesItAsItIs) {
    TempDir dir;
    struct Case {
        const char* name;
        std::string content;
        // An empty vector stands for an unusable file. No usable case here is empty, so the
        // set-aside flag can be derived from it below.
        std::vector<Expression> expected; // empty: unusable
    } cases[] = {
        {"valid", std::string(known_file), known_phrases()},
        {"invalid", known_with(R"("level": "B2")", R"("level": "C2")"), {}},
        {"not UTF-8",
         known_with(R"("Mi frase")", "\"Mi\xFF"
                                     "frase\""),
         {}},
        {"truncated", std::string(known_file.substr(0, known_file.size() - 1)), {}},
        {"zero-filled", std::string(512, '\0'), {}},
        {"empty", "", {}},
    };
    // The same path is rewritten for each case. Each read starts from a fresh DataFile, so no flag
    // is carried over from the case before.
    for (const Case& c : cases) {
        write_text(dir / "phrases.json", c.content);
        DataFile file{dir / "phrases.json", false};
        EXPECT_EQ(read_phrases(file), c.expected) << c.name;
        // An unusable file is only marked here. The copy is made at the next write, so reading
        // alone never moves or copies a file.
        EXPECT_EQ(file.set_aside_before_write, c.expected.empty()) << c.name;
        // Reading must leave the bytes on disk exactly as they were, damaged or not.
        EXPECT_EQ(read_text(dir / "phrases.json"), c.content) << c.name << ": untouched by reading";
        // No copy or temporary file may appear while reading. The folder must hold only the one
        // file.
        EXPECT_EQ(testing::names_in(dir.path), std::vector<std::string>{"phrases.json"}) << c.name;
    }

    // A folder of that name cannot be read at all.
    std::filesystem::remove(dir / "phrases.json");
    // A folder at the file's path cannot be read as text, yet it is there.
    std::filesystem::create_directory(dir / "phrases.json");
    DataFile folder{dir / "phrases.json", false};
    EXPECT_TRUE(read_phrases(folder).empty());
    // A path that exists but cannot be read counts as unusable, unlike a missing file. The next
    // write must move it aside first.
    EXPECT_TRUE(folder.set_aside_before_write);
}

TEST(PhrasesFile, FirstSaveKeepsADamagedFileAsideAndWritesTheNewOne) {
    TempDir dir;
    // The second phrase's Spanish text is turned into a copy of the first, so the file is refused
    // only for the repeat.
    const std::string damaged = known_with(R"("Mi frase")", R"("¿Qué tal?")");
    write_text(dir / "phrases.json", damaged);
    DataFile file{dir / "phrases.json", false};
    std::vector<Expression> phrases = read_phrases(file);
    // An unusable file reads as no phrases, and the DataFile is now marked for the first save.
    EXPECT_TRUE(phrases.empty());

    phrases = known_phrases();
    // Because the DataFile was marked, replace_data_file first keeps the damaged file aside and
    // then writes the new text at the usual path.
    const WriteResult first = replace_data_file(file, format_phrases(phrases));
    ASSERT_TRUE(first.written());
    // set_aside_as holds the path of the kept copy. It is only set when a copy was made.
    ASSERT_TRUE(first.set_aside_as);
    EXPECT_TRUE(first.set_aside_as->filename().string().starts_with("phrases.json.corrupt-"))
        << *first.set_aside_as;
    // known_phrases() formats to exactly known_file, so the new file must equal it byte for byte.
    EXPECT_EQ(read_text(dir / "phrases.json"), known_file);
    // Exactly one kept copy, holding the damaged bytes unchanged.
    EXPECT_EQ(set_aside_copies(dir.path, "phrases.json"), std::vector<std::string>{damaged});

    // Later saves replace the file and keep nothing more.
    phrases.push_back(sample_phrase());
    // The second save must replace the file without keeping another copy.
    ASSERT_TRUE(replace_data_file(file, format_phrases(phrases)).written());
    // A fresh DataFile reads the saved file from disk, not from anything held in memory.
    DataFile again{dir / "phrases.json", false};
    EXPECT_EQ(read_phrases(again), phrases);
    // Two entries: the current file and the one copy kept by the first save. No second copy was
    // made, so the first save left nothing marked.
    EXPECT_EQ(testing::names_in(dir.path).size(), 2u);
}

} // namespace
} // namespace dravelo
