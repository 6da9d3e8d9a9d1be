// Phrases of a learner's own by the ten thousand, the same on every run: what a
// spreadsheet or another flash-card program hands the import, and what phrases.json
// then holds.
#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "data/expression.h"
#include "phrases/phrase_rows.h"
#include "respelling/respelling.h"

namespace dravelo::bench {

// The size of the largest import a learner is expected to make.
inline constexpr std::size_t many_phrases = 50'000;

struct Words {
    std::string_view spanish;
    std::string_view english;
};

// Parts of everyday sentences, as said within one, with the accents, ñ and inverted marks of real
// ones; their lengths vary, so the phrases run from three words to a line and a half.
inline constexpr std::array<Words, 20> subjects{{
    {"mi hermana", "my sister"},
    {"el vecino de arriba", "the upstairs neighbour"},
    {"la señora García", "Mrs. García"},
    {"nuestro profesor de química", "our chemistry teacher"},
    {"tu abuelo", "your grandfather"},
    {"el camarero", "the waiter"},
    {"mi compañera de piso", "my flatmate"},
    {"la niña", "the little girl"},
    {"el médico de cabecera", "the family doctor"},
    {"ese chico tan simpático", "that really nice boy"},
    {"mi jefa", "my boss"},
    {"el dueño del bar", "the owner of the bar"},
    {"mamá", "mum"},
    {"la farmacéutica", "the pharmacist"},
    {"un señor muy mayor", "a very old man"},
    {"el guía turístico", "the tour guide"},
    {"mi cuñado, que vive en Cádiz,", "my brother-in-law, who lives in Cádiz,"},
    {"la peluquera", "the hairdresser"},
    {"el pequeño de la familia", "the youngest of the family"},
    {"nadie", "nobody"},
}};

// A verb, with its English as said after "Why does ...".
struct Verb {
    std::string_view spanish;
    std::string_view english;
    std::string_view english_asked;
};

inline constexpr std::array<Verb, 20> verbs{{
    {"busca", "looks for", "look for"}, {"compra", "buys", "buy"},
    {"necesita", "needs", "need"},      {"trae", "brings", "bring"},
    {"pide", "asks for", "ask for"},    {"olvida", "forgets", "forget"},
    {"encuentra", "finds", "find"},     {"deja", "leaves", "leave"},
    {"vende", "sells", "sell"},         {"quiere", "wants", "want"},
    {"lleva", "carries", "carry"},      {"limpia", "cleans", "clean"},
    {"prefiere", "prefers", "prefer"},  {"pierde", "loses", "lose"},
    {"guarda", "keeps", "keep"},        {"mira", "looks at", "look at"},
    {"prueba", "tries", "try"},         {"recoge", "picks up", "pick up"},
    {"tiene", "has", "have"},           {"regala", "gives away", "give away"},
}};

inline constexpr std::array<Words, 40> objects{{
    {"el paraguas", "the umbrella"},
    {"las llaves", "the keys"},
    {"un café", "a coffee"},
    {"la mochila", "the rucksack"},
    {"el billete de tren", "the train ticket"},
    {"una barra de pan", "a loaf of bread"},
    {"los zapatos nuevos", "the new shoes"},
    {"el móvil", "the mobile"},
    {"la bufanda", "the scarf"},
    {"un libro de cocina", "a cookery book"},
    {"las gafas de sol", "the sunglasses"},
    {"una botella de agua", "a bottle of water"},
    {"el cargador", "the charger"},
    {"la cartera", "the wallet"},
    {"unas flores", "some flowers"},
    {"el periódico", "the newspaper"},
    {"la bici", "the bike"},
    {"un regalo", "a present"},
    {"la receta", "the prescription"},
    {"el abrigo", "the coat"},
    {"las entradas", "the tickets"},
    {"un paquete", "a parcel"},
    {"la maleta", "the suitcase"},
    {"el mando", "the remote"},
    {"una toalla", "a towel"},
    {"los guantes", "the gloves"},
    {"el cuaderno", "the notebook"},
    {"la llave del garaje", "the garage key"},
    {"un bocadillo", "a sandwich"},
    {"la tarjeta", "the card"},
    {"el champú", "the shampoo"},
    {"una silla", "a chair"},
    {"el pasaporte", "the passport"},
    {"la almohada", "the pillow"},
    {"unas galletas", "some biscuits"},
    {"el reloj", "the watch"},
    {"la cámara", "the camera"},
    {"un sobre", "an envelope"},
    {"el azúcar", "the sugar"},
    {"la leche", "the milk"},
}};

inline constexpr std::array<Words, 20> places{{
    {"", ""},
    {"en la panadería de la esquina", "at the bakery on the corner"},
    {"en el mercado", "at the market"},
    {"en la estación", "at the station"},
    {"en casa", "at home"},
    {"en el jardín", "in the garden"},
    {"en la oficina", "at the office"},
    {"en el parque del Retiro", "in the Retiro park"},
    {"junto al río", "by the river"},
    {"en la playa", "on the beach"},
    {"en el pueblo de sus padres", "in their parents' village"},
    {"en la cafetería de la universidad", "at the university café"},
    {"en el andén", "on the platform"},
    {"en la montaña", "in the mountains"},
    {"en el ascensor", "in the lift"},
    {"en la terraza", "on the terrace"},
    {"en el súper", "at the supermarket"},
    {"delante del ayuntamiento", "in front of the town hall"},
    {"en la sala de espera", "in the waiting room"},
    {"en el balcón", "on the balcony"},
}};

inline constexpr std::array<Words, 10> times{{
    {"", ""},
    {"cada mañana", "every morning"},
    {"los sábados", "on Saturdays"},
    {"después del trabajo", "after work"},
    {"a mediodía", "at midday"},
    {"todos los días sin excepción", "every single day"},
    {"por la noche", "at night"},
    {"en agosto", "in August"},
    {"de vez en cuando", "now and then"},
    {"antes de cenar", "before dinner"},
}};

inline constexpr std::array<std::string_view, 12> phrase_categories{
    "Expresiones", "Rutina",  "Comida",  "Ciudad",      "Casa",   "Compras",
    "Transporte",  "Familia", "Trabajo", "Restaurante", "Tiempo", "Comunicación",
};

inline void append_words(std::string& text, std::string_view words) {
    if (words.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += words;
}

inline void capitalise(std::string& text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
}

// The kinds of phrase, from the shortest: a verb and its object with at most a place or
// a time; a subject with them; a subject with both a place and, often, a time; and a
// question.
enum class PhraseKind { short_note, sentence, long_sentence, question };

// The kind of the `n`th phrase: each is drawn far fewer times than its parts can make it.
inline PhraseKind kind_of(std::size_t n) {
    const std::size_t percent = n % 100;
    return percent < 35   ? PhraseKind::short_note
           : percent < 80 ? PhraseKind::sentence
           : percent < 90 ? PhraseKind::long_sentence
                          : PhraseKind::question;
}

struct PhraseParts {
    std::size_t subject = 0;
    std::size_t verb = 0;
    std::size_t object = 0;
    std::size_t place = 0; // 0: none
    std::size_t time = 0;  // 0: none
};

// One phrase of these parts. The short kinds keep only the place when given both; the
// long one always has a place.
inline Expression learner_phrase(PhraseKind kind, PhraseParts parts) {
    if (kind == PhraseKind::short_note || kind == PhraseKind::sentence)
        parts.time = parts.place == 0 ? parts.time : 0;
    else if (kind == PhraseKind::long_sentence)
        parts.place = 1 + parts.place % (places.size() - 1);
    Expression phrase;
    const bool question = kind == PhraseKind::question;
    if (question) {
        phrase.spanish = "¿Por qué";
        phrase.english = "Why does";
    }
    if (kind != PhraseKind::short_note) {
        append_words(phrase.spanish, subjects[parts.subject].spanish);
        append_words(phrase.english, subjects[parts.subject].english);
    }
    const Verb& verb = verbs[parts.verb];
    append_words(phrase.spanish, verb.spanish);
    append_words(phrase.english, question ? verb.english_asked : verb.english);
    append_words(phrase.spanish, objects[parts.object].spanish);
    append_words(phrase.english, objects[parts.object].english);
    append_words(phrase.spanish, places[parts.place].spanish);
    append_words(phrase.english, places[parts.place].english);
    append_words(phrase.spanish, times[parts.time].spanish);
    append_words(phrase.english, times[parts.time].english);
    if (question) {
        phrase.spanish += '?';
        phrase.english += '?';
    } else {
        capitalise(phrase.spanish);
        capitalise(phrase.english);
    }
    return phrase;
}

inline std::string lower_first(std::string text) {
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// Two sentences that use the phrase; one in ten quotes it with quotation marks, which
// the rows then quote.
inline std::vector<Example> examples_of(const Expression& phrase, std::size_t n) {
    if (phrase.spanish.starts_with("¿Por qué")) {
        const std::string asked = "¿por" + phrase.spanish.substr(std::string_view("¿Por").size());
        return {{"Oye, " + asked, "Hey, " + lower_first(phrase.english)},
                {"Siempre me lo pregunto: " + asked,
                 "I always wonder: " + lower_first(phrase.english)}};
    }
    if (n % 10 == 3)
        return {{"Me dijo: \"" + phrase.spanish + "\". ¡Qué gracia!",
                 "She told me: \"" + phrase.english + "\". How funny!"},
                {phrase.spanish + ", como siempre.", phrase.english + ", as always."}};
    return {{"Ya sabes que " + lower_first(phrase.spanish) + ".",
             "You know that " + lower_first(phrase.english) + "."},
            {phrase.spanish + ", como siempre.", phrase.english + ", as always."}};
}

// `count` phrases, none with the Spanish text of an entry of `builtin` or of another.
// Most carry a respelling and two examples; one in five has no respelling (the program
// makes it), one in seven a single example.
inline std::vector<Expression> learner_phrases(std::size_t count,
                                               const std::vector<Expression>& builtin) {
    std::unordered_set<std::string> taken;
    for (const Expression& entry : builtin)
        taken.insert(entry.spanish);
    std::mt19937 random(20'260'301);
    const auto any = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    const auto half_the_time = [&](std::size_t size) { // else 0, none
        const std::size_t drawn = any(2 * size);
        return drawn < size ? drawn : 0;
    };
    const Level levels[] = {Level::A1, Level::A2, Level::B1, Level::B2};
    std::vector<Expression> phrases;
    phrases.reserve(count);
    while (phrases.size() < count) {
        const std::size_t n = phrases.size();
        Expression phrase = learner_phrase(
            kind_of(n), {any(subjects.size()), any(verbs.size()), any(objects.size()),
                         half_the_time(places.size()), half_the_time(times.size())});
        if (!taken.insert(phrase.spanish).second)
            continue;
        phrase.level = levels[n % 4];
        phrase.category = phrase_categories[n % phrase_categories.size()];
        if (n % 5 != 0)
            phrase.transcription = respell(phrase.spanish);
        phrase.examples = examples_of(phrase, n);
        if (n % 7 == 0)
            phrase.examples.pop_back();
        phrases.push_back(std::move(phrase));
    }
    return phrases;
}

// `phrases` as tab-separated rows under a header, as the program exports them, with
// one row in five hundred giving a built-in entry's Spanish text instead, for the
// preview to find in the catalog.
inline std::string learner_rows(std::vector<Expression> phrases,
                                const std::vector<Expression>& builtin) {
    for (std::size_t i = 250; i < phrases.size() && !builtin.empty(); i += 500)
        phrases[i].spanish = builtin[(i / 500) % builtin.size()].spanish;
    return format_phrase_rows(phrases);
}

} // namespace dravelo::bench
