// The respelling rules of docs/transcription.md: its own examples, the hard cases, the
// whole catalog, and input that is not text at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog.h"
#include "respelling/respelling.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

struct Case {
    std::string_view spanish, expected;
};

void expect_respellings(const std::vector<Case>& cases) {
    for (const Case& c : cases)
        EXPECT_EQ(respell(c.spanish), c.expected) << "spanish: " << c.spanish;
}

TEST(Respelling, GivesTheDocumentsOwnExamples) {
    expect_respellings({
        // Shape and stress.
        {"sí", "si"},
        {"más", "mas"},
        {"qué", "ke"},
        {"hola", "'ola"},
        {"padres", "'pathres"},
        {"usted", "us'teth"},
        {"hablar", "a'blar"},
        {"estoy", "es'toi"},
        // Syllables.
        {"examen", "ek'samen"},
        {"taxi", "'taksi"},
        {"cuídate", "'kwithate"},
        {"construí", "kons'trwi"},
        {"ciudad", "syu'thath"},
        // Vowels and glides.
        {"días", "'dias"},
        {"bien", "byen"},
        {"tienda", "'tyenda"},
        {"bueno", "'bweno"},
        {"cuatro", "'kwatro"},
        {"hay", "ai"},
        {"muy", "mui"},
        {"seis", "seis"},
        {"auto", "'auto"},
        {"pan y agua", "pan i 'agwa"},
        // Consonants.
        {"vaso", "'baso"},
        {"vivir", "bi'bir"},
        {"gracias", "'grasyas"},
        {"zapato", "sa'pato"},
        {"casa", "'kasa"},
        {"queso", "'keso"},
        {"leche", "'leche"},
        {"día", "'dia"},
        {"donde", "'donde"},
        {"caldo", "'kaldo"},
        {"todo", "'totho"},
        {"padre", "'pathre"},
        {"gente", "'hente"},
        {"jamón", "ha'mon"},
        {"gato", "'gato"},
        {"guitarra", "gi'tarra"},
        {"pingüino", "pin'gwino"},
        {"agua", "'agwa"},
        {"huevo", "'webo"},
        {"hielo", "'yelo"},
        {"calle", "'kaye"},
        {"yo", "yo"},
        {"mañana", "ma'nyana"},
        {"rojo", "'rroho"},
        {"honra", "'onrra"},
        {"marrón", "ma'rron"},
        {"claro", "'klaro"},
        {"taxista", "tak'sista"},
        {"México", "'mehiko"},
        {"fiesta", "'fyesta"},
        // Worked examples.
        {"Hola", "'ola"},
        {"Buenos días", "'bwenos 'dias"},
        {"Los padres", "los 'pathres"},
        {"Marrón", "ma'rron"},
        {"Todo claro", "'totho 'klaro"},
        {"¿Cómo estás?", "'komo es'tas"},
        {"Muchas gracias", "'muchas 'grasyas"},
        {"¿Dónde está el baño?", "'donde es'ta el 'banyo"},
        {"Hasta mañana", "'asta ma'nyana"},
        {"Mucho gusto", "'mucho 'gusto"},
    });
}

TEST(Respelling, SplitsSyllablesAndPlacesTheStress) {
    expect_respellings({
        // A written accent decides, wherever it is.
        {"jamón", "ha'mon"},
        {"árbol", "'arbol"},
        {"teléfono", "te'lefono"},
        {"Ángel", "'anhel"},
        // Two strong vowels are two syllables; an accented í or ú stands apart.
        {"leer", "le'er"},
        {"poeta", "po'eta"},
        {"aéreo", "a'ereo"},
        {"país", "pa'is"},
        {"baúl", "ba'ul"},
        {"oído", "o'itho"},
        {"reúne", "rre'une"},
        {"tenía", "te'nia"},
        // A silent h between vowels does not join them.
        {"ahí", "a'i"},
        {"búho", "'buo"},
        {"prohibir", "proi'bir"},
        // Two weak vowels are one syllable, accented or not.
        {"ruido", "'rrwitho"},
        {"cuidado", "kwi'thatho"},
        {"jesuita", "he'swita"},
        {"fui", "fwi"},
        // Three vowels in one syllable.
        {"Uruguay", "uru'gwai"},
        {"buey", "bwei"},
        {"miau", "myau"},
        {"estudiáis", "estu'thyais"},
        {"averiguáis", "aberi'gwais"},
        // A final y counts as a consonant for the stress, and glides.
        {"rey", "rrei"},
        {"hoy", "oi"},
        // Pairs that open a syllable together, and those that do not.
        {"hablar", "a'blar"},
        {"padre", "'pathre"},
        {"atlas", "'atlas"},
        {"Israel", "isrra'el"},
        {"extranjero", "ekstran'hero"},
        // One syllable: no mark, even with an accent; a word without vowels is one too.
        {"sí", "si"},
        {"guion", "gyon"},
        {"psst", "psst"},
    });
}

TEST(Respelling, WritesTheConsonantsBySurroundings) {
    expect_respellings({
        // x: k|s between vowels, ks elsewhere, h in México's family.
        {"éxito", "'eksito"},
        {"exacto", "ek'sakto"},
        {"Oaxaca", "oak'saka"},
        {"sexto", "'seksto"},
        {"excelente", "eksse'lente"},
        {"exhausto", "eks'austo"},
        {"xilófono", "ksi'lofono"},
        {"mexicano", "mehi'kano"},
        {"mexiquense", "mehi'kense"},
        {"Texas", "'teksas"},
        // qu and gu lose their u before e, i; gü and gu before a, o say it.
        {"quien", "kyen"},
        {"guerra", "'gerra"},
        {"cigüeña", "si'gwenya"},
        {"antiguo", "an'tigwo"},
        {"cuota", "'kwota"},
        {"quórum", "'qworum"},
        // ch, ll, rr and ñ are one consonant each.
        {"perro", "'perro"},
        {"cuñado", "ku'nyatho"},
        {"ch", "ch"},
        {"ll", "y"},
        // c and g soften before e, i.
        {"acción", "ak'syon"},
        {"cigarro", "si'garro"},
        {"gigante", "hi'gante"},
        // d and r by what stands before them.
        {"Madrid", "ma'thrith"},
        {"verdad", "ber'thath"},
        {"admirar", "athmi'rar"},
        {"alrededor", "alrrethe'thor"},
        {"Enrique", "en'rrike"},
        {"pero", "'pero"},
        // h is silent; y before a vowel is a consonant.
        {"hueso", "'weso"},
        {"ayuda", "a'yutha"},
        {"yema", "'yema"},
    });
}

TEST(Respelling, KeepsOnlyTheWords) {
    expect_respellings({
        {"", ""},
        {" \t ", ""},
        {"¿?¡!…«»", ""},
        {"«Hola», dijo…", "'ola 'diho"},
        {"Sí, claro; ¡vamos!", "si 'klaro 'bamos"},
        {"Wi-Fi", "wi fi"},
        {"hola_mundo", "'ola 'mundo"},
        // Capitals, and accents typed as separate marks.
        {"MÉXICO", "'mehiko"},
        {"ÑANDÚ", "nyan'du"},
        {"OÍDO", "o'itho"},
        {"cafe\u0301 man\u0303ana", "ka'fe ma'nyana"},
        {"pingu\u0308ino", "pin'gwino"},
        // A lone "y", and its capital.
        {"y", "i"},
        {"Y tú", "i tu"},
        // Digits separate words; numbers that are no digits are kept as letters.
        {"3 gatos", "'gatos"},
        {"COVID-19", "ko'bith"},
        {"abc123def", "abk def"},
        {"50 m²", "m²"},
        {"½ kilo", "½ 'kilo"},
        // A word that says nothing keeps its place.
        {"h", ""},
        {"H2O", " o"},
        // Latin letters outside Spanish are kept as they are.
        {"Björk", "bhörk"},
        {"façade", "fa'çathe"},
        {"Straße", "'straße"},
        {"naïve", "'naïbe"},
        {"whisky", "wis'ki"},
        {"İstanbul", "i stan'bul"},
        {"Москва", "москва"},
    });
}

TEST(Respelling, AgreesWithEveryCatalogAndPackEntry) {
    const std::vector<Expression> catalog = load_embedded_catalog();
    ASSERT_EQ(catalog.size(), 587u);
    for (const Expression& e : catalog)
        EXPECT_EQ(respell(e.spanish), e.transcription) << "spanish: " << e.spanish;
    for (const Expression& e : load_embedded_pack())
        EXPECT_EQ(respell(e.spanish), e.transcription) << "pack's spanish: " << e.spanish;
}

TEST(Respelling, TakesAnyBytes) {
    expect_respellings({
        {"hola\xFFmundo", "'ola 'mundo"},
        {"\xC3", ""},              // cut short
        {"a\xED\xA0\x80u", "a u"}, // an encoded surrogate
        {"s\xC0\xAF", "s"},        // an overlong slash
        {"hola\x01\x7F\tmundo\r\n", "'ola 'mundo"},
        {std::string_view("sí\0no", 6), "si no"},
    });

    // Long text stays one word, of one syllable per strong vowel or of one in all.
    const std::size_t length = 10000;
    EXPECT_EQ(respell(std::string(length, 'a')), std::string(length - 2, 'a') + "'aa");
    EXPECT_EQ(respell(std::string(length, 'i')), std::string(length - 1, 'y') + "i");
    std::string phrases, expected;
    for (std::size_t i = 0; i < length / 10; ++i) {
        phrases += "¿Examen? ";
        expected += i ? " ek'samen" : "ek'samen";
    }
    EXPECT_EQ(respell(phrases), expected);

    // Bytes of every kind, many of them ill-formed.
    std::string noise;
    std::uint32_t state = 12345;
    for (std::size_t i = 0; i < length; ++i) {
        state = state * 1664525u + 1013904223u;
        noise += static_cast<char>(state >> 24);
    }
    EXPECT_TRUE(is_valid_utf8(respell(noise)));
}

} // namespace
} // namespace dravelo
