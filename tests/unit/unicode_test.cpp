// Trimming, lower case, counting and validation of UTF-8 text.
#include <gtest/gtest.h>

#include "text/unicode.h"

namespace dravelo {
namespace {

TEST(Unicode, TrimRemovesUnicodeWhiteSpaceOnly) {
    struct Case {
        std::string_view input, expected;
    } cases[] = {
        {"", ""},
        {"   ", ""},
        {"  Hola  ", "Hola"},
        {"\t\n\r\v\fHola\n", "Hola"},
        {"\u00A0\u2003Hola\u3000\u2028\u2029\u0085",
         "Hola"},                       // no-break, em, ideographic, separators, NEL
        {"Hola  mundo", "Hola  mundo"}, // inner white space stays
        {"\u200BHola", "\u200BHola"},   // zero-width space is not white space
        {" ¡Hola! ", "¡Hola!"},
        {"Hola\x80 ", "Hola\x80"},        // invalid bytes are no white space
        {"\u00A0\x80\u00A0", "\x80"},     // nor part of the white space around them
        {" a\xA0\xA0", "a\xA0\xA0"},      // a no-break space's last byte alone
        {"\xE2\x80\x83\xE2\x80\x83", ""}, // em spaces
        {"x\xE3\x80\x80\x80\x80", "x\xE3\x80\x80\x80\x80"}, // one too many after U+3000
    };
    for (const Case& c : cases)
        EXPECT_EQ(trim(c.input), c.expected) << "input: \"" << c.input << "\"";
}

TEST(Unicode, LowerCaseMapsEveryCharacter) {
    struct Case {
        std::string_view input, expected;
    } cases[] = {
        {"HOLA", "hola"},
        {"MAÑANA", "mañana"},
        {"ÉXITO ÁÍÓÚÜ", "éxito áíóúü"},
        {"ΣΟΦΙΑ Я", "σοφια я"},
        {"İ", "i\u0307"}, // the one mapping to two characters
        {"ya minúsculas 123 ¿?", "ya minúsculas 123 ¿?"},
        {"bad\xFF"
         "BYTE",
         "bad\xFF"
         "byte"}, // invalid bytes pass through
    };
    for (const Case& c : cases)
        EXPECT_EQ(to_lower(c.input), c.expected) << "input: " << c.input;
}

TEST(Unicode, MarksAreTakenOffTheirLetters) {
    struct Case {
        std::string_view input, expected;
    } cases[] = {
        {"mañana", "manana"},
        {"¿Qué tal? Él está aquí", "¿Que tal? El esta aqui"}, // the inverted marks are punctuation
        {"pingüino ÁÉÍÓÚÑ", "pinguino AEIOUN"},
        {"café", "cafe"}, // a separate combining accent
        {"ça façade", "ca facade"},
        {"plain text 123", "plain text 123"},
        {"😀 ok", "😀 ok"},
        {"bad\xFF"
         "byté",
         "bad\xFF"
         "byte"}, // invalid bytes pass through
    };
    for (const Case& c : cases)
        EXPECT_EQ(without_marks(c.input), c.expected) << "input: " << c.input;
}

TEST(Unicode, ComposesCombiningMarksWithTheirLetters) {
    struct Case {
        std::string_view input, expected;
    } cases[] = {
        {"", ""},
        {"plain ASCII", "plain ASCII"},
        {"cafe\u0301 man\u0303ana", "café mañana"},
        {"pingu\u0308ino A\u0301RBOL", "pingüino ÁRBOL"},
        {"ya compuesto: día", "ya compuesto: día"},
        {"x\u0301", "x\u0301"},      // no composed form: the mark stays apart
        {"\u212B", "\u00C5"},        // a singleton becomes its canonical letter
        {"a\u0302\u0323", "\u1EAD"}, // marks put in canonical order, then composed
        {"bad\xFF"
         "e\u0301",
         "bad\uFFFDé"}, // ill-formed bytes are replaced, the rest still composed
    };
    for (const Case& c : cases)
        EXPECT_EQ(to_composed(c.input), c.expected) << "input: " << c.input;
}

TEST(Unicode, CountsAndCutsByCodePoint) {
    EXPECT_EQ(count_code_points(""), 0u);
    EXPECT_EQ(count_code_points("abc"), 3u);
    EXPECT_EQ(count_code_points("añé€𝄞"), 5u);
    EXPECT_EQ(first_code_points("añé€𝄞", 3), "añé");
    EXPECT_EQ(first_code_points("añé", 10), "añé");
    EXPECT_EQ(first_code_points("€€€", 0), "");
}

TEST(Unicode, ValidatesUtf8Strictly) {
    struct Case {
        std::string_view bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain", true},
        {"¿Qué tal? 𝄞", true},
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\x80", false},             // lone continuation byte
        {std::string_view("a\0b", 3), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << testing::PrintToString(std::string(c.bytes));
}

TEST(Unicode, ReplacesIllFormedSequences) {
    EXPECT_EQ(to_valid_utf8("/home/ana/ñ"), "/home/ana/ñ");
    EXPECT_EQ(to_valid_utf8("/tmp/\xFF\xFE/x"), "/tmp/\uFFFD\uFFFD/x");
    EXPECT_EQ(to_valid_utf8("a\xE2\x82"), "a\uFFFD");
}

} // namespace
} // namespace dravelo
