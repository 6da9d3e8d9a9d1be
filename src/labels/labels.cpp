// The interface texts in Spanish and English.
#include "labels/labels.h"

namespace dravelo {

// Builds a fresh Labels of owned strings on each call. Only Spanish is tested, so every other
// language gets the English set. Both branches name the fields in the order Labels declares them,
// which designated initializers require; a field left out would stay empty.
Labels labels_for(UILanguage language) {
    if (language == UILanguage::Spanish) {
        // export_done keeps two "{}" placeholders, filled in order with the count of notes and
        // then the file's path.
        return Labels{
            .levels_heading = "Niveles",
            .previous_button = "Anterior",
            .next_button = "Siguiente",
            .shuffle_button = "Aleatorio",
            // These two captions are unaccented on purpose: the check boxes have always
            // read so, while every other Spanish text keeps its accents.
            .transcription_toggle = "Transcripcion",
            .translation_toggle = "Traduccion",
            .empty_message = "No hay expresiones",
            .title = "Dravelo",
            .language_heading = "Idioma",
            .fullscreen_button = "Pantalla completa",
            .exit_button = "Salir (ESC)",
            .auto_scroll_toggle = "Auto-scroll",
            .interval_label = "Intervalo (seg)",
            .stop_button = "Parar",
            .play_button = "Play",
            .examples_heading = "Ejemplos",
            .keys_hint = "Flechas: navegar \u00B7 S: aleatorio",
            .category_heading = "Categoría",
            .all_categories = "Todas las categorías",
            .search_hint = "Buscar",
            .notes_heading = "Notas",
            .notes_hint = "Escribe tus notas sobre esta expresión...",
            .no_match_message = "No se encontraron expresiones",
            .export_button = "Exportar notas",
            .export_done = "Exportadas {} notas a {}",
            .export_failed = "Error al exportar",
            .no_notes = "No hay notas todavía",
        };
    }
    // The fallback for every language but Spanish; the title, Auto-scroll and Play read the same
    // as in the Spanish set.
    return Labels{
        .levels_heading = "Levels",
        .previous_button = "Previous",
        .next_button = "Next",
        .shuffle_button = "Shuffle",
        .transcription_toggle = "Transcription",
        .translation_toggle = "Translation",
        .empty_message = "No expressions",
        .title = "Dravelo",
        .language_heading = "Language",
        .fullscreen_button = "Fullscreen",
        .exit_button = "Exit (ESC)",
        .auto_scroll_toggle = "Auto-scroll",
        .interval_label = "Interval (sec)",
        .stop_button = "Stop",
        .play_button = "Play",
        .examples_heading = "Examples",
        .keys_hint = "Arrows: navigate \u00B7 S: shuffle",
        .category_heading = "Category",
        .all_categories = "All categories",
        .search_hint = "Search",
        .notes_heading = "Notes",
        .notes_hint = "Write your notes about this expression...",
        .no_match_message = "No matching expressions",
        .export_button = "Export notes",
        .export_done = "Exported {} notes to {}",
        .export_failed = "Export failed",
        .no_notes = "No notes yet",
    };
}

} // namespace dravelo
