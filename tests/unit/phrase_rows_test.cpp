// Phrases read from rows of tab- or comma-separated text, and written back.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>

#include "phrases/html_text.h"
#include "phrases/phrase_rows.h"
#include "text/unicode.h"

namespace dravelo {

// Declared in dravelo next to Expression, so gtest finds it by argument-dependent lookup. Failing
// comparisons then show every field and example.
void PrintTo(const Expression& e, std::ostream* out) {
    *out << "{" << testing::PrintToString(e.spanish) << ", " << testing::PrintToString(e.english)
         << ", " << level_name(e.level) << ", " << testing::PrintToString(e.category) << ", "
         << testing::PrintToString(e.transcription);
    for (const Example& example : e.examples)
        *out << ", [" << testing::PrintToString(example.spanish) << ", "
             << testing::PrintToString(example.english) << "]";
    *out << "}";
}

// The reason prints as its enum's number.
void PrintTo(const RefusedRow& row, std::ostream* out) {
    *out << "{line " << row.line << ", reason " << static_cast<int>(row.reason) << ", column "
         << row.column << "}";
}

namespace {

// Arguments come in the order the tests read best. The braces follow Expression's member order,
// where the respelling is the second member. A1 and "Expresiones" are what the reader gives a row
// that leaves level and category out.
Expression phrase(std::string spanish, std::string english, Level level = Level::A1,
                  std::string category = "Expresiones", std::string respelling = "",
                  std::vector<Example> examples = {}) {
    return {std::move(spanish),  std::move(respelling), std::move(english),
            std::move(category), std::move(examples),   level};
}

// lines runs parallel to phrases and holds the 1-based line on which each phrase's row starts.
// Each refused entry is {line, reason, column}, with the column also 1-based.
struct ReadCase {
    std::string_view name;
    std::string text;
    std::vector<Expression> phrases;
    std::vector<std::size_t> lines;
    std::vector<RefusedRow> refused = {};
};

// Every case here must be read as text, so any refusal is per row.
void expect_read(const ReadCase& c) {
    SCOPED_TRACE(c.name);
    const PhraseRows rows = read_phrase_rows(c.text);
    EXPECT_EQ(rows.refusal, TextRefusal::none);
    EXPECT_EQ(rows.phrases, c.phrases);
    EXPECT_EQ(rows.lines, c.lines);
    EXPECT_EQ(rows.refused, c.refused);
}

TEST(PhraseRows, ReadsBothSeparatorsAndTheirQuoting) {
    const ReadCase cases[] = {
        {"comma, two columns, the rest as not given",
         "Hola,Hello\nGracias,Thank you\n",
         {phrase("Hola", "Hello"), phrase("Gracias", "Thank you")},
         {1, 2}},
        {"tab, every column, commas as text",
         "Buenos días\tGood morning\tA2\tSaludos\tBWE-nos DI-as\tBuenos días, señora.\tGood "
         "morning, madam.\t¡Buenos días a todos!\tGood morning, everyone!",
         {phrase("Buenos días", "Good morning", Level::A2, "Saludos", "BWE-nos DI-as",
                 {{"Buenos días, señora.", "Good morning, madam."},
                  {"¡Buenos días a todos!", "Good morning, everyone!"}})},
         {1}},
        {"byte-order mark and CRLF",
         "\xEF\xBB\xBFHola,Hello\r\nAdiós,Goodbye\r\n",
         {phrase("Hola", "Hello"), phrase("Adiós", "Goodbye")},
         {1, 2}},
        {"separators and doubled quotes inside quotes",
         R"("Sí, claro","Yes, ""of course""")",
         {phrase("Sí, claro", R"(Yes, "of course")")},
         {1}},
        {"line breaks inside quotes, the next row on its own line",
         "\"Línea uno\r\nlínea dos\",\"Line one\nline two\"\r\nHola,Hello\n",
         {phrase("Línea uno\nlínea dos", "Line one\nline two"), phrase("Hola", "Hello")},
         {1, 4}},
        {"blank lines and rows of empty fields passed over, fields trimmed",
         "\n \n  Hola ,\u00A0Hello\u3000\n,,,\n\t\nGracias,Thanks",
         {phrase("Hola", "Hello"), phrase("Gracias", "Thanks")},
         {3, 6}},
        {"a quote after blanks opens a field; text after the closing quote is kept",
         R"("Hola" amigo,  "Hello, friend")",
         {phrase("Hola amigo", "Hello, friend")},
         {1}},
        {"a quote inside an unquoted field is text",
         R"(Dice "hola",Says "hello")",
         {phrase(R"(Dice "hola")", R"(Says "hello")")},
         {1}},
        {"unknown category kept, level in any case, empty columns at the end",
         "Hola,Hello,b2,Mi categoría,,,,,,,,,\n",
         {phrase("Hola", "Hello", Level::B2, "Mi categoría")},
         {1}},
        {"half an example kept, a second example alone taken as the only one",
         "Hola,Hello,,,,Hola a todos,,,\nAdiós,Bye,,,,,,,Goodbye again",
         {phrase("Hola", "Hello", Level::A1, "Expresiones", "", {{"Hola a todos", ""}}),
          phrase("Adiós", "Bye", Level::A1, "Expresiones", "", {{"", "Goodbye again"}})},
         {1, 2}},
    };
    for (const ReadCase& c : cases)
        expect_read(c);
}

TEST(PhraseRows, ObeysDirectivesAndHeaders) {
    const ReadCase cases[] = {
        {"a tab in the first row makes tab the separator",
         "\nHola, amigo\tHello, friend\n",
         {phrase("Hola, amigo", "Hello, friend")},
         {2}},
        {"#separator:tab though the first row has none",
         "#separator:tab\nHola,Hello\nAdiós\tBye\n",
         {phrase("Adiós", "Bye")},
         {3},
         {{2, RowRefusal::empty_english, 2}}},
        {"#separator:comma though the first row has a tab",
         "#separator:Comma\r\nHola\tamigo,Hello\n",
         {phrase("Hola\tamigo", "Hello")},
         {2}},
        {"directives it does not know passed over, blank lines among them",
         "#notetype:Basic\n\n#deck column:3\n#separator:semicolon\nHola,Hello\n",
         {phrase("Hola", "Hello")},
         {5}},
        {"#html:true reduces every field to its text",
         "#html:true\n<b>Buenos</b>&nbsp;d&iacute;as,Good <i>morning</i>\n"
         "\"<div>Uno</div><div>dos<br/>tres</div>\",One<br>two &#x2F; &#51;\n",
         {phrase("Buenos días", "Good morning"), phrase("Uno\ndos\ntres", "One\ntwo / 3")},
         {2, 3}},
        {"#html:false keeps markup as typed",
         "#html:false\n<b>Hola</b> &amp;,Hello\n",
         {phrase("<b>Hola</b> &amp;", "Hello")},
         {2}},
        {"#columns names the order",
         "#separator:tab\n#columns:English\tSpanish\tLevel\nHello\tHola\tb1\n",
         {phrase("Hola", "Hello", Level::B1)},
         {3}},
        {"#columns of names it does not know leave the usual order",
         "#columns:Front,Back\nHola,Hello\n",
         {phrase("Hola", "Hello")},
         {2}},
        {"an English header sets the order and is no phrase",
         "english,level,SPANISH,example 1 spanish, Example 1 English,Example 2 (Spanish)\n"
         "Hello,A2,Hola,Hola a todos,Hello everyone,Hola otra vez\n",
         {phrase("Hola", "Hello", Level::A2, "Expresiones", "",
                 {{"Hola a todos", "Hello everyone"}, {"Hola otra vez", ""}})},
         {2}},
        {"a Spanish header, in any case, with or without accents",
         "INGLÉS\tEspañol\tCategoría\tPronunciacion\tNivel\tEjemplo_1 Ingles\tejemplo 1\n"
         "Thank you\tGracias\tCortesía\tGRA-syas\tA1\tThank you very much\tMuchas gracias\n",
         {phrase("Gracias", "Thank you", Level::A1, "Cortesía", "GRA-syas",
                 {{"Muchas gracias", "Thank you very much"}})},
         {2}},
        {"only the first row can be a header",
         "Spanish,English\nHola,Hello\nSpanish,English\n",
         {phrase("Hola", "Hello"), phrase("Spanish", "English")},
         {2, 3}},
        {"a row naming a column twice is no header",
         "Spanish,Spanish\nHola,Hello\n",
         {phrase("Spanish", "Spanish"), phrase("Hola", "Hello")},
         {1, 2}},
    };
    for (const ReadCase& c : cases)
        expect_read(c);
}

// A refused row does not stop the reading. Each refusal gives its line and the column of the
// fault.
TEST(PhraseRows, RefusesEachFaultyRowWithItsLineAndColumn) {
    // One character past the limit, made of two-byte "é", so the limit is counted in characters
    // rather than bytes.
    const std::string too_long = std::string("Hola,") + [] {
        std::string s;
        for (std::size_t i = 0; i <= max_phrase_field_characters; ++i)
            s += "é";
        return s;
    }();
    // Exactly at the limit in ASCII, and read.
    const std::string longest = "Largo," + std::string(max_phrase_field_characters, 'x');
    // A lone carriage return counts as a control character, not a line end, and U+0085 sits in the
    // respelling column, column 5. A header ending in a tab names three columns, so a fourth field
    // is refused at column 4. An unclosed quote in a row that spans lines is reported at the row's
    // first line, and reading resumes after the line where the quote opened. A repeated "Hola" is
    // caught after trimming.
    const ReadCase cases[] = {
        {"empty Spanish",
         "Hola,Hello\n,Goodbye\n",
         {phrase("Hola", "Hello")},
         {1},
         {{2, RowRefusal::empty_spanish, 1}}},
        {"empty English, in the column the header gives it",
         "Spanish,Level,English\nHola,A1,  \n",
         {},
         {},
         {{2, RowRefusal::empty_english, 3}}},
        {"a field over the limit; one at the limit is read",
         too_long + "\n" + longest,
         {phrase("Largo", std::string(max_phrase_field_characters, 'x'))},
         {2},
         {{1, RowRefusal::field_too_long, 2}}},
        {"control characters: C0, a lone carriage return, DEL, C1",
         "Ho\x01la,Hello\nHola,He\rllo\nHola,Hello,A1,Sa\x7Fludos\nHola,Hello,A1,,x\xC2\x85y\n",
         {},
         {},
         {{1, RowRefusal::control_character, 1},
          {2, RowRefusal::control_character, 2},
          {3, RowRefusal::control_character, 4},
          {4, RowRefusal::control_character, 5}}},
        {"a control character an HTML reference gives",
         "#html:true\nHola,Hel&#7;lo\n",
         {},
         {},
         {{2, RowRefusal::control_character, 2}}},
        {"invalid UTF-8",
         "Hola,Hel\xFFlo\nAdi\xC3s,Bye\n",
         {},
         {},
         {{1, RowRefusal::invalid_utf8, 2}, {2, RowRefusal::invalid_utf8, 1}}},
        {"a level outside A1-B2",
         "Hola,Hello,C1\nAdiós,Bye,A 1\n",
         {},
         {},
         {{1, RowRefusal::unknown_level, 3}, {2, RowRefusal::unknown_level, 3}}},
        {"more columns than known",
         "Hola,Hello,,,,,,,,Extra\n",
         {},
         {},
         {{1, RowRefusal::too_many_columns, 10}}},
        {"more columns than the header names",
         "Spanish\tEnglish\t\nHola\tHello\t\tA1\n",
         {},
         {},
         {{2, RowRefusal::too_many_columns, 4}}},
        {"an unclosed quote: the rows after its line are read",
         "Hola,\"Hello\nAdiós,Bye\n",
         {phrase("Adiós", "Bye")},
         {2},
         {{1, RowRefusal::unclosed_quote, 2}}},
        {"an unclosed quote in a row that spans lines: the line the row starts on",
         "\"Uno\ndos\",One,\"A1\nTres,Three\n",
         {phrase("Tres", "Three")},
         {3},
         {{1, RowRefusal::unclosed_quote, 3}}},
        {"the same Spanish twice: the second refused",
         "Hola,Hello\nAdiós,Bye\n  Hola ,Hi\n",
         {phrase("Hola", "Hello"), phrase("Adiós", "Bye")},
         {1, 2},
         {{3, RowRefusal::repeated_spanish, 1}}},
        {"a refused row spanning lines, then the next",
         "Hola,Hello\n\"Dos\nlíneas\",\nAdiós,Bye\n",
         {phrase("Hola", "Hello"), phrase("Adiós", "Bye")},
         {1, 4},
         {{2, RowRefusal::empty_english, 2}}},
    };
    for (const ReadCase& c : cases)
        expect_read(c);
}

TEST(PhraseRows, RefusesAWholeTextThatIsNoTextOrTooLarge) {
    // The text is built with an explicit length, so the NUL is kept, and it makes the whole text
    // refused as not text.
    const PhraseRows with_nul = read_phrase_rows(std::string("Hola,Hello\nAdi\0s,Bye\n", 21));
    EXPECT_EQ(with_nul.refusal, TextRefusal::not_text);

    std::string rows = "Hola,Hello\n";
    // Doubles the text until it is just past max_phrase_rows_bytes.
    while (rows.size() <= max_phrase_rows_bytes)
        rows += rows;
    const PhraseRows too_large = read_phrase_rows(rows);
    EXPECT_EQ(too_large.refusal, TextRefusal::too_large);

    // A whole-text refusal leaves phrases, lines and refused all empty.
    for (const PhraseRows* refused : {&with_nul, &too_large}) {
        EXPECT_TRUE(refused->phrases.empty());
        EXPECT_TRUE(refused->lines.empty());
        EXPECT_TRUE(refused->refused.empty());
    }
}

// Fifty thousand phrases with examples, as a learner's largest list might be.
TEST(PhraseRows, ReadsFiftyThousandRowsWellWithinTheLimit) {
    // all_levels cycles through the four levels, and each phrase carries two full examples. The
    // written text must stay under a quarter of the byte limit and read back unchanged.
    std::vector<Expression> phrases;
    for (int i = 0; i < 50'000; ++i) {
        const std::string n = std::to_string(i);
        phrases.push_back(
            phrase("¿Dónde está la estación " + n + "?", "Where is station " + n + "?",
                   all_levels[i % 4], "Viajes", "DON-de es-TA la es-ta-SYON",
                   {{"Perdone, ¿dónde está la estación " + n + "?",
                     "Excuse me, where is station " + n + "?"},
                    {"La estación " + n + " está cerca.", "Station " + n + " is near."}}));
    }
    const std::string text = format_phrase_rows(phrases);
    EXPECT_LT(text.size(), max_phrase_rows_bytes / 4);
    const PhraseRows rows = read_phrase_rows(text);
    EXPECT_EQ(rows.phrases, phrases);
    EXPECT_TRUE(rows.refused.empty());
}

TEST(PhraseRows, WrittenPhrasesReadBackTheSame) {
    const std::vector<Expression> phrases = {
        phrase("#separator:comma", "A directive's look, as the first phrase"),
        phrase("Spanish", "English", Level::B2, "Level", "Category"),
        phrase(R"("Hola", dijo)", R"("Hello," he said)", Level::A2, "Saludos", "\"O-la\"",
               {{"Con\ttabulador", "With\ta tab"}, {"Dos\nlíneas", "Two\nlines"}}),
        phrase("Sí, claro", "Yes, of course", Level::B1, "Respuestas, cortas", "SI, KLA-ro",
               {{"—¿Vienes? —Sí, claro.", ""}}),
        phrase("¡Qué rico! 😋👍🏽", "Yummy! 🇲🇽", Level::A1, "Comida 🍲", "",
               {{"", "Only the English of the example"}}),
        phrase("Ñandú, pingüino, acción", "Rhea, penguin, action", Level::B2),
        phrase("<b>&amp;</b>", "\"\"\"", Level::A1, "\"", "'"),
        phrase(std::string(max_phrase_field_characters, 'n'), "The longest field"),
        phrase("a\n\n\tb", "Blank lines and tabs inside"),
    };
    const std::string text = format_phrase_rows(phrases);
    EXPECT_TRUE(text.starts_with("Spanish\tEnglish\tLevel\tCategory\tRespelling\tExample 1 "
                                 "Spanish\tExample 1 English\tExample 2 Spanish\tExample 2 "
                                 "English\n"));
    const PhraseRows rows = read_phrase_rows(text);
    EXPECT_EQ(rows.phrases, phrases);
    EXPECT_TRUE(rows.refused.empty());
    EXPECT_EQ(rows.lines.front(), 2u);
}

// What every phrase read must be, whatever the text.
void expect_phrase_rules(const PhraseRows& rows) {
    ASSERT_EQ(rows.phrases.size(), rows.lines.size());
    EXPECT_TRUE(std::is_sorted(rows.lines.begin(), rows.lines.end()));
    for (const Expression& e : rows.phrases) {
        EXPECT_FALSE(e.spanish.empty());
        EXPECT_FALSE(e.english.empty());
        for (const std::string* text : {&e.spanish, &e.english, &e.category, &e.transcription}) {
            EXPECT_TRUE(is_valid_utf8(*text));
            EXPECT_EQ(trim(*text), *text);
            EXPECT_LE(count_code_points(*text), max_phrase_field_characters);
        }
    }
    const PhraseRows again = read_phrase_rows(format_phrase_rows(rows.phrases));
    EXPECT_EQ(again.phrases, rows.phrases);
    EXPECT_TRUE(again.refused.empty());
}

TEST(PhraseRows, HostileTextNeitherCrashesNorBreaksTheRules) {
    // Texts built to strain the reader: runs of quotes of even and odd length, and one quote
    // before fifty thousand line breaks. Others mix quoting across lines or hold long runs of
    // markup characters and an unclosed HTML comment. The rest are invalid bytes and control
    // characters, and texts holding only a byte-order mark, a hash, a carriage return or nothing.
    std::vector<std::string> texts = {
        std::string(100'000, '"'),
        std::string(100'001, '"'),
        "\"" + std::string(50'000, '\n'),
        [] {
            std::string s;
            for (int i = 0; i < 20'000; ++i)
                s += i % 3 == 0 ? "\"a,\"\"\n" : i % 3 == 1 ? "b\t\"\r\n" : ",\",\"\"\",\n";
            return s;
        }(),
        "#html:true\n" + std::string(50'000, '<') + "," + std::string(50'000, '&'),
        "#html:true\nHola,<!--" + std::string(50'000, '-'),
        std::string(1000, '\xFF') + "\n" + std::string(1000, '\x01'),
        "\xEF\xBB\xBF",
        "#",
        "\r",
        "",
    };
    // A fixed seed, so every run builds the same random texts and a failure can be repeated.
    std::mt19937 random(20261216);
    const char pieces[] = {'"', ',', '\t', '\n', '\r', 'a', ' ', '#', ':', '<', '>', '&', ';'};
    for (int n = 0; n < 200; ++n) {
        // Lengths from 0 to 4000 bytes.
        std::string bytes(std::uniform_int_distribution<std::size_t>(0, 4000)(random), ' ');
        // Even rounds use only the syntax characters in pieces. Odd rounds use any byte from 1 to
        // 255, leaving out 0, since a NUL would make the whole text not_text and fail the none
        // check below.
        const bool only_pieces = n % 2 == 0;
        for (char& c : bytes)
            c = only_pieces ? pieces[random() % std::size(pieces)]
                            : static_cast<char>(1 + random() % 255);
        texts.push_back(std::move(bytes));
    }
    // Each text must read without a whole-text refusal, with every phrase keeping the rules.
    for (const std::string& text : texts) {
        const PhraseRows rows = read_phrase_rows(text);
        EXPECT_EQ(rows.refusal, TextRefusal::none);
        expect_phrase_rules(rows);
    }
}

// Tags are dropped, and br, div and p boundaries become line breaks, though a br just before a
// div's end adds none. Other whitespace runs collapse to one space and the ends are trimmed. Named
// entities for Spanish letters and marks decode, as do decimal and hex references. Kept as typed:
// unknown names, a missing semicolon, an empty or non-hex number, 1114112 (one past U+10FFFF), a
// surrogate and zero. A lone < or an unclosed tag stays text, and an unclosed comment drops
// everything after it.
TEST(HtmlText, KeepsTheTextAFieldShows) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<b>Hola</b> <span style=\"color: red\">rojo</span>", "Hola rojo"},
        {"Uno<br>dos<BR/>tres <br /> cuatro", "Uno\ndos\ntres\ncuatro"},
        {"Dos<br><br>líneas", "Dos\n\nlíneas"},
        {"<div>Uno</div><div>dos<br></div><div>tres</div>", "Uno\ndos\ntres"},
        {"<p>Uno</p>\n<p>Dos</p>", "Uno\nDos"},
        {"  Hola \n\t mundo  ", "Hola mundo"},
        {"a &lt; b &amp;&amp; c &gt; d", "a < b && c > d"},
        {"&quot;S&iacute;&quot; &apos;no&apos;&nbsp;&iquest;&iexcl;", "\"Sí\" 'no' ¿¡"},
        {"&aacute;&eacute;&iacute;&oacute;&uacute;&uuml;&ntilde;", "áéíóúüñ"},
        {"&Aacute;&Eacute;&Iacute;&Oacute;&Uacute;&Uuml;&Ntilde;", "ÁÉÍÓÚÜÑ"},
        {"&#233;&#xE9;&#XE9;&#128512;", "ééé😀"},
        {"&copy; &#; &#xZZ; &amp &#1114112; &#xD800; &#0;",
         "&copy; &#; &#xZZ; &amp &#1114112; &#xD800; &#0;"},
        {"a < b, x<3, <", "a < b, x<3, <"},
        {"Hola <b", "Hola <b"},
        {"<!-- nota -->Hola<!-- sin cerrar", "Hola"},
    };
    for (const auto& [html, text] : cases)
        EXPECT_EQ(html_to_text(html), text) << html;
}

} // namespace
} // namespace dravelo
