// What the engine is given to read for a card's text: a pause for a slash, no labels,
// respelled words, English in its own voice and escaped markup characters.
#include <gtest/gtest.h>

#include <string>

#include "speech/spoken_text.h"

namespace dravelo {
namespace {

// What spoken_markup puts in place of each slash; the spaces around the slash are dropped, so "Sí
// / No" becomes "Sí" + pause + "No".
const std::string pause = R"(<break time="250ms"/>)";

// The voice tags appear only when a text holds quoted English; then each Spanish stretch is
// wrapped too, while texts without English get no voice tags.
std::string spanish(const std::string& text) {
    return R"(<voice name="es-419">)" + text + "</voice>";
}

std::string english(const std::string& text) {
    return R"(<voice name="en-us">)" + text + "</voice>";
}

// `name` labels a failure, `text` is the card's text and `markup` is the exact expected result.
struct Case {
    const char* name;
    std::string text;
    std::string markup;
};

// EXPECT rather than ASSERT, so every case runs and each mismatch shows its name and input.
void expect_markups(std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(spoken_markup(c.text), c.markup) << c.name << ": " << c.text;
}

TEST(SpokenText, TextsWithNothingToChangeComeBackAsTheyAre) {
    // Returned byte for byte, including an empty text and outer spaces; the near misses show that
    // respelling and English matching take only whole words.
    for (const std::string text :
         {"Hola", "¿Dónde está la estación de tren?", "¿Cómo estás? — Muy bien, gracias.",
          "El examen es el lunes… quiero decir, el martes.", "Tengo … años",
          "Me llamo Tom y soy de Londres.", "¿Cuál es la contraseña del wifi?",
          // Near misses of the lists: other words, or parts of words.
          "Thankyou", "Emmanuel", "Ximenas", "Manchesterino", "", "  Hola  "})
        EXPECT_EQ(spoken_markup(text), text);
}

TEST(SpokenText, ASlashBetweenAlternativesIsAShortPause) {
    expect_markups({
        {"spaced", "Encantado / Encantada", "Encantado" + pause + "Encantada"},
        {"unspaced", "él/ella", "él" + pause + "ella"},
        {"three", "Sí / No / Quizás", "Sí" + pause + "No" + pause + "Quizás"},
        {"in a sentence", "Estoy cansado / cansada hoy.", "Estoy cansado" + pause + "cansada hoy."},
    });
}

// A label goes with the space before it: "Perdone (formal), señor" becomes "Perdone, señor".
// Nested parentheses go as one, and an unclosed one is kept as written.
TEST(SpokenText, ParenthesisedLabelsAreLeftOut) {
    expect_markups({
        {"after the text", "¿Cómo está? (formal)", "¿Cómo está?"},
        {"before the text", "(Spain) Vale", "Vale"},
        {"inside, before a comma", "Perdone (formal), señor", "Perdone, señor"},
        {"inside, between words", "Tú (informal) hablas", "Tú hablas"},
        {"two", "Hola (informal) (Latin America)", "Hola"},
        {"nested", "Adiós (informal (Spain)).", "Adiós."},
        {"with a slash", "Tú / Usted (formal)", "Tú" + pause + "Usted"},
        {"never closed: kept", "Hola (informal", "Hola (informal"},
        {"only a label", "(formal)", ""},
    });
}

// The last case shows respelling keeps to the written case: "XIMENA" is left alone.
TEST(SpokenText, MisreadWordsAreRespelledAsWholeWords) {
    expect_markups({
        {"Ximena", "Me llamo Ximena. — ¿Cómo se escribe?", "Me llamo Jimena. — ¿Cómo se escribe?"},
        {"Emma", "Hola a todos, me llamo Emma.", "Hola a todos, me llamo Ema."},
        {"Manchester", "Soy de Manchester, en Inglaterra.", "Soy de Mánchester, en Inglaterra."},
        {"twice", "Ximena y Emma", "Jimena y Ema"},
        {"case as written", "XIMENA", "XIMENA"},
    });
}

// Unlike respelling, English is found in capitals too. The Spanish between two English stretches,
// pauses included, is one Spanish span, and labels are removed before voices are split.
TEST(SpokenText, QuotedEnglishIsReadInTheEnglishVoice) {
    expect_markups({
        {"in the catalog", "¿Cómo se dice «thank you» en español?",
         spanish("¿Cómo se dice «") + english("thank you") + spanish("» en español?")},
        {"at the start, in capitals", "Thank you, Ximena.",
         english("Thank you") + spanish(", Jimena.")},
        {"alone", "thank you", english("thank you")},
        {"twice", "thank you / gracias / thank you",
         english("thank you") + spanish(pause + "gracias" + pause) + english("thank you")},
        {"in a label: left out", "Gracias (thank you)", "Gracias"},
        {"with markup characters", "«thank you» & <gracias>",
         spanish("«") + english("thank you") + spanish("» &amp; &lt;gracias&gt;")},
    });
}

// Slashes are still turned into pauses inside a text's tag, so "/>" becomes the pause followed by
// "&gt;"; escaping applies once more to what is already escaped.
TEST(SpokenText, MarkupCharactersOfTheTextAreEscaped) {
    expect_markups({
        {"ampersand", "Tom & Jerry", "Tom &amp; Jerry"},
        {"angle brackets", "1 < 2 > 0", "1 &lt; 2 &gt; 0"},
        {"a tag of the text is no tag", "<break time=\"9s\"/>Hola",
         "&lt;break time=\"9s\"" + pause + "&gt;Hola"},
        {"an escape of the text is escaped again", "&amp;", "&amp;amp;"},
    });
}

} // namespace
} // namespace dravelo
