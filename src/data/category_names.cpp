// Category counts and the fixed table of English category names.
#include "data/category_names.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace dravelo {
namespace {

// Stored texts are matched byte for byte, so "Transicion" has no accent here.
constexpr std::array<std::pair<std::string_view, std::string_view>, 87> english_names{{
    {"Acciones", "Actions"},
    {"Acuerdo", "Agreement"},
    {"Afirmación", "Affirmation"},
    {"Animales", "Animals"},
    {"Apariencia", "Appearance"},
    {"Atención", "Attention"},
    {"Ayuda", "Help"},
    {"Bebidas", "Drinks"},
    {"Cambio", "Change"},
    {"Cantidades", "Quantities"},
    {"Carácter", "Character"},
    {"Casa", "Home"},
    {"Certidumbre", "Certainty"},
    {"Ciudad", "City"},
    {"Clima", "Weather"},
    {"Colores", "Colors"},
    {"Comida", "Food"},
    {"Comparaciones", "Comparisons"},
    {"Compras", "Shopping"},
    {"Comunicación", "Communication"},
    {"Concesiva", "Concession"},
    {"Conclusión", "Conclusion"},
    {"Conjunción", "Conjunction"},
    {"Consecuencia", "Consequence"},
    {"Contraste", "Contrast"},
    {"Cortesía", "Politeness"},
    {"Cuerpo", "Body"},
    {"Deporte", "Sport"},
    {"Desconocimiento", "Not knowing"},
    {"Descripción", "Description"},
    {"Descripciones", "Descriptions"},
    {"Deseos", "Wishes"},
    {"Despedidas", "Farewells"},
    {"Días", "Days"},
    {"Discurso", "Discourse"},
    {"Elogios", "Praise"},
    {"Emociones", "Emotions"},
    {"Engaño", "Deception"},
    {"Errores", "Mistakes"},
    {"Estado", "State"},
    {"Éxito", "Success"},
    {"Expresiones", "Expressions"},
    {"Facilidad", "Ease"},
    {"Familia", "Family"},
    {"Frecuencia", "Frequency"},
    {"Idiomas", "Languages"},
    {"Indiferencia", "Indifference"},
    {"Intromisión", "Nosiness"},
    {"Memoria", "Memory"},
    {"Molestias", "Ailments"},
    {"Motivación", "Motivation"},
    {"Naturaleza", "Nature"},
    {"Necesidades", "Needs"},
    {"Negocios", "Business"},
    {"Números", "Numbers"},
    {"Opinión", "Opinion"},
    {"Orientación", "Directions"},
    {"Percepción", "Perception"},
    {"Planes", "Plans"},
    {"Pregunta", "Questions"},
    {"Presentación", "Introduction"},
    {"Propósito", "Purpose"},
    {"Reacciones", "Reactions"},
    {"Rechazo", "Refusal"},
    {"Refranes", "Proverbs"},
    {"Relaciones", "Relationships"},
    {"Respuestas", "Responses"},
    {"Restaurante", "Restaurant"},
    {"Ropa", "Clothing"},
    {"Rutina", "Routine"},
    {"Salud", "Health"},
    {"Saludos", "Greetings"},
    {"Sensaciones", "Sensations"},
    {"Situaciones", "Situations"},
    {"Slang", "Slang"},
    {"Sociedad", "Society"},
    {"Sueño", "Sleep"},
    {"Suerte", "Luck"},
    {"Tecnología", "Technology"},
    {"Tema", "Topic"},
    {"Tiempo", "Time"},
    {"Trabajo", "Work"},
    {"Transicion", "Transition"},
    {"Transporte", "Transport"},
    {"Verdad", "Truth"},
    {"Viajes", "Travel"},
    {"Vivienda", "Housing"},
}};

} // namespace

// Only entries whose level is in `active_levels` are counted, so an empty `active_levels` gives an
// empty list. For example, with entries A1 "Saludos", A1 "Comida" and B1 "Saludos" and only A1
// active, the result is {"Comida", 1} then {"Saludos", 1}. The map's views point into the
// catalog's strings, so they are only used within this call. In UTF-8, "Éxito" starts with byte
// 0xC3, so it sorts after "Vivienda".
std::vector<CategoryCount> category_list(const std::vector<Expression>& catalog,
                                         const std::vector<Level>& active_levels) {
    // std::string orders its bytes as unsigned values, which is the order wanted.
    std::map<std::string_view, std::size_t> counts;
    for (const Expression& expression : catalog)
        if (std::find(active_levels.begin(), active_levels.end(), expression.level) !=
            active_levels.end())
            ++counts[expression.category];
    // The size is known exactly from the map. Each view is copied into an owned string, so the
    // result does not depend on the catalog staying alive.
    std::vector<CategoryCount> list;
    list.reserve(counts.size());
    for (const auto& [category, count] : counts)
        list.push_back({std::string(category), count});
    return list;
}

// The names come in table order, which places "Éxito" between "Estado" and "Expresiones". That
// differs from the byte-wise order of `category_list`. The views point into the static table, so
// they stay valid for the life of the program.
std::vector<std::string_view> known_categories() {
    std::vector<std::string_view> names;
    names.reserve(english_names.size());
    for (const auto& [spanish, english] : english_names)
        names.push_back(spanish);
    return names;
}

// This is a linear scan of the 87 pairs with an exact, case-sensitive byte comparison.
// "Transicion" finds "Transition", but "Transición" with an accent finds nothing.
std::optional<std::string_view> english_category_name(std::string_view stored) {
    for (const auto& [spanish, english] : english_names)
        if (spanish == stored)
            return english;
    return std::nullopt;
}

} // namespace dravelo
