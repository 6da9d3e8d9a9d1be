// The study texts.
#include "labels/study_labels.h"

namespace dravelo {

// Returns views of string literals, so the labels outlive the call. Any language other than
// Spanish gets English, and show_hint names the Space key in both.
StudyLabels study_labels_for(UILanguage language) {
    if (language == UILanguage::Spanish)
        return {.heading = "Estudio",
                .self_test = "Autoevaluación",
                .ignore_accents = "Ignorar acentos",
                .show = "Mostrar",
                .show_hint = "Mostrar lo oculto (Espacio)",
                .clear_search = "Borrar la búsqueda"};
    return {.heading = "Study",
            .self_test = "Self-test",
            .ignore_accents = "Ignore accents",
            .show = "Show",
            .show_hint = "Show what is hidden (Space)",
            .clear_search = "Clear the search"};
}

} // namespace dravelo
