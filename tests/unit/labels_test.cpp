// The interface texts of both languages, byte for byte.
#include <gtest/gtest.h>

#include "labels/labels.h"

namespace dravelo {
namespace {

// Each row pairs a Labels member with its exact English and Spanish bytes.
TEST(Labels, EveryTextInBothLanguages) {
    const Labels en = labels_for(UILanguage::English);
    const Labels es = labels_for(UILanguage::Spanish);
    // Non-ASCII letters are written as UTF-8 byte escapes. Where a hex letter follows, the literal
    // is split ("\xC3\xAD" "a"), since a hex escape would otherwise take in the "a".
    struct Row {
        std::string Labels::*field;
        const char* english;
        const char* spanish;
    } rows[] = {
        {&Labels::levels_heading, "Levels", "Niveles"},
        {&Labels::previous_button, "Previous", "Anterior"},
        {&Labels::next_button, "Next", "Siguiente"},
        {&Labels::shuffle_button, "Shuffle", "Aleatorio"},
        {&Labels::transcription_toggle, "Transcription", "Transcripcion"},
        {&Labels::translation_toggle, "Translation", "Traduccion"},
        {&Labels::empty_message, "No expressions", "No hay expresiones"},
        {&Labels::title, "Dravelo", "Dravelo"},
        {&Labels::language_heading, "Language", "Idioma"},
        {&Labels::fullscreen_button, "Fullscreen", "Pantalla completa"},
        {&Labels::exit_button, "Exit (ESC)", "Salir (ESC)"},
        {&Labels::auto_scroll_toggle, "Auto-scroll", "Auto-scroll"},
        {&Labels::interval_label, "Interval (sec)", "Intervalo (seg)"},
        {&Labels::stop_button, "Stop", "Parar"},
        {&Labels::play_button, "Play", "Play"},
        {&Labels::examples_heading, "Examples", "Ejemplos"},
        {&Labels::keys_hint, "Arrows: navigate \xC2\xB7 S: shuffle",
         "Flechas: navegar \xC2\xB7 S: aleatorio"},
        {&Labels::category_heading, "Category",
         "Categor\xC3\xAD"
         "a"},
        {&Labels::all_categories, "All categories",
         "Todas las categor\xC3\xAD"
         "as"},
        {&Labels::search_hint, "Search", "Buscar"},
        {&Labels::notes_heading, "Notes", "Notas"},
        {&Labels::notes_hint, "Write your notes about this expression...",
         "Escribe tus notas sobre esta expresi\xC3\xB3n..."},
        {&Labels::no_match_message, "No matching expressions", "No se encontraron expresiones"},
        {&Labels::export_button, "Export notes", "Exportar notas"},
        {&Labels::export_done, "Exported {} notes to {}", "Exportadas {} notas a {}"},
        {&Labels::export_failed, "Export failed", "Error al exportar"},
        {&Labels::no_notes, "No notes yet",
         "No hay notas todav\xC3\xAD"
         "a"},
    };
    // A field added to Labels changes its size. Compilation then stops until a row is added here.
    static_assert(sizeof(rows) / sizeof(rows[0]) * sizeof(std::string) == sizeof(Labels),
                  "every field of Labels has a row here");
    for (const Row& row : rows) {
        EXPECT_EQ(en.*row.field, row.english);
        EXPECT_EQ(es.*row.field, row.spanish);
    }
    // Sizes count bytes: the middle dot is two bytes. The English hint is 29 characters and 30
    // bytes; the Spanish one is 31 characters and 32 bytes.
    EXPECT_EQ(en.keys_hint.size(), 30u);
    EXPECT_EQ(es.keys_hint.size(), 32u);
}

} // namespace
} // namespace dravelo
