// The practice texts.
#include "labels/practice_labels.h"

#include <cmath>

namespace dravelo {

// Returns views of string literals, which live for the whole program, so the labels stay valid
// after the call. Spanish gets its own set and any other language gets the English one. Designated
// initializers must follow the member order of PracticeLabels, so a new member goes into both
// lists at its declared position.
PracticeLabels practice_labels_for(UILanguage language) {
    if (language == UILanguage::Spanish)
        return {.practice_button = "Practicar",
                .new_per_day = "Nuevas por día",
                .title = "Práctica",
                .due = "Pendientes",
                .fresh = "Nuevas",
                .done = "Hechas",
                .spanish_to_english = "Español → Inglés",
                .english_to_spanish = "Inglés → Español",
                .exit_button = "Salir",
                .show_answer = "Mostrar respuesta",
                .again = "Otra vez",
                .hard = "Difícil",
                .good = "Bien",
                .easy = "Fácil",
                .soon = "pronto",
                .all_done = "Todo hecho por ahora",
                .next_due = "Próxima tarjeta",
                .nothing_scheduled = "Ninguna tarjeta de la selección está programada.",
                .forecast_heading = "Próximos 14 días",
                .retention_heading = "Últimos 30 días",
                .no_reviews_yet = "Aún no hay repasos.",
                .empty_selection = "No hay tarjetas en la selección.",
                .keys_hint_front = "Espacio: mostrar respuesta · Esc: salir",
                .keys_hint_back = "1–4: calificar · Esc: salir",
                .keys_hint_done = "Esc: salir"};
    return {.practice_button = "Practice",
            .new_per_day = "New per day",
            .title = "Practice",
            .due = "Due",
            .fresh = "New",
            .done = "Done",
            .spanish_to_english = "Spanish → English",
            .english_to_spanish = "English → Spanish",
            .exit_button = "Exit",
            .show_answer = "Show answer",
            .again = "Again",
            .hard = "Hard",
            .good = "Good",
            .easy = "Easy",
            .soon = "soon",
            .all_done = "All done for now",
            .next_due = "Next card",
            .nothing_scheduled = "No card of the selection is scheduled.",
            .forecast_heading = "Next 14 days",
            .retention_heading = "Last 30 days",
            .no_reviews_yet = "No reviews yet.",
            .empty_selection = "No cards in the selection.",
            .keys_hint_front = "Space: show answer · Esc: leave",
            .keys_hint_back = "1–4: grade · Esc: leave",
            .keys_hint_done = "Esc: leave"};
}

// std::string_view has no operator+ with text, so the label is copied into a std::string first. A
// waiting count of 12 gives "Practice · 12".
std::string practice_button_text(UILanguage language, int waiting) {
    return std::string(practice_labels_for(language).practice_button) + " · " +
           std::to_string(waiting);
}

std::string practice_counts_text(UILanguage language, int due, int fresh, int done) {
    // The labels are fetched once and reused for all three names. Due 12, fresh 5 and done 7 give
    // "Due 12 · New 5 · Done 7".
    const PracticeLabels labels = practice_labels_for(language);
    return std::string(labels.due) + " " + std::to_string(due) + " · " + std::string(labels.fresh) +
           " " + std::to_string(fresh) + " · " + std::string(labels.done) + " " +
           std::to_string(done);
}

std::string grade_button_text(UILanguage language, Grade grade, int interval_days) {
    const PracticeLabels labels = practice_labels_for(language);
    // Again shows the word for soon instead of a day count, so interval_days is not read for it.
    if (grade == Grade::again)
        return std::string(labels.again) + " · " + std::string(labels.soon);
    // Hard and Good are matched by name, and every other grade falls through to Easy.
    const std::string_view name = grade == Grade::hard   ? labels.hard
                                  : grade == Grade::good ? labels.good
                                                         : labels.easy;
    // Good with 3 days gives "Good · 3 d". The "d" suffix is the same in both languages.
    return std::string(name) + " · " + std::to_string(interval_days) + " d";
}

std::string next_due_text(UILanguage language, Day next_due, Day today) {
    const bool spanish = language == UILanguage::Spanish;
    const std::string lead = std::string(practice_labels_for(language).next_due) + ": ";
    // The gap is the difference between the two days. A gap of 1, and also one of 0 or less, reads
    // "tomorrow", while 5 reads "in 5 days" ("en 5 días").
    const int days = next_due - today;
    if (days <= 1)
        return lead + (spanish ? "mañana" : "tomorrow");
    return lead + (spanish ? "en " : "in ") + std::to_string(days) + (spanish ? " días" : " days");
}

std::string retention_text(UILanguage language, double share, int reviews) {
    const bool spanish = language == UILanguage::Spanish;
    // The share becomes a whole percent, with halves rounded away from zero: 0.874 gives 87 and
    // 0.875 gives 88. Only a count of exactly one review takes the singular, so 0 reads "0
    // reviews".
    const long percent = std::lround(share * 100);
    return std::to_string(percent) + (spanish ? " % recordadas · " : " % remembered · ") +
           std::to_string(reviews) +
           (spanish ? (reviews == 1 ? " repaso" : " repasos")
                    : (reviews == 1 ? " review" : " reviews"));
}

std::optional<std::string> learned_text(UILanguage language, int learned_today, int learned) {
    const bool spanish = language == UILanguage::Spanish;
    // Today's count takes precedence: 12 learned today out of 30 in all gives only "12 new cards
    // learned today".
    if (learned_today > 0) {
        const bool one = learned_today == 1;
        return std::to_string(learned_today) +
               (spanish ? (one ? " tarjeta nueva aprendida hoy" : " tarjetas nuevas aprendidas hoy")
                        : (one ? " new card learned today" : " new cards learned today"));
    }
    // Reached only when nothing was learned today. The singular and plural sentences differ in
    // more than the noun, so each has its own phrase.
    if (learned > 0) {
        const bool one = learned == 1;
        return std::to_string(learned) + (spanish
                                              ? (one ? " tarjeta aprendida, aún sin repasar"
                                                     : " tarjetas aprendidas, ninguna repasada aún")
                                              : (one ? " card learned, not reviewed yet"
                                                     : " cards learned, none reviewed yet"));
    }
    // When both counts are zero or below, there is nothing to report.
    return std::nullopt;
}

std::string unloadable_practice_text(UILanguage language, std::string_view file_name,
                                     const std::optional<std::string>& set_aside_as) {
    // With a set-aside name the sentence says where the damaged file went. Without one, it says
    // the file will be set aside at the first save.
    const std::string name(file_name);
    if (language == UILanguage::Spanish)
        return "No se pudo leer " + name + " y la práctica empieza de nuevo; el archivo dañado " +
               (set_aside_as ? "se guardó aparte como " + *set_aside_as + "."
                             : "se guardará aparte al guardar la práctica por primera vez.");
    return name + " could not be read, so practice starts afresh; the damaged file " +
           (set_aside_as ? "was kept aside as " + *set_aside_as + "."
                         : "will be kept aside when practice is first saved.");
}

} // namespace dravelo
