/*
 * Supplies the texts for the learner's own phrases in Spanish or English, and the message shown
 * when the phrases file cannot be loaded. The texts cover the phrase packs heading, the buttons of
 * the phrase list, the fields of the edit form and its refusal messages. phrase_labels_for picks
 * one set of string literals. unloadable_phrases_text builds a sentence from the file's name and,
 * when one is given, the name the damaged file was set aside under.
 */
#include "labels/phrase_labels.h"

namespace dravelo {

// Only Spanish is tested, so any other language gets the English texts. The 2000-character limit
// in too_long is the same one that the field_too_long row refusal in import_labels names.
PhraseLabels phrase_labels_for(UILanguage language) {
    if (language == UILanguage::Spanish)
        return {.packs_heading = "Paquetes de frases",
                .a2_b2_pack = "Paquete A2\u2013B2",
                .heading = "Mis frases",
                .add_button = "Añadir frase",
                .paste_button = "Pegar filas",
                .export_button = "Exportar mis frases",
                .mine = "Mía",
                .edit_button = "Editar",
                .delete_button = "Eliminar",
                .deleted = "Frase eliminada.",
                .undo_button = "Deshacer",
                .new_title = "Nueva frase",
                .edit_title = "Editar frase",
                .spanish = "Español",
                .transcription = "Pronunciación",
                .english = "Inglés",
                .level = "Nivel",
                .category = "Categoría",
                .example_spanish = "Ejemplo en español",
                .example_english = "Ejemplo en inglés",
                .save_button = "Guardar",
                .cancel_button = "Cancelar",
                .keys_hint = "Intro guarda · Esc cancela · Tab pasa al campo siguiente",
                .required = "Obligatorio.",
                .taken = "Ya hay una frase con este texto.",
                .too_long = "Como máximo 2000 caracteres.",
                .control_character = "Sin tabuladores ni caracteres de control.",
                .half_example = "Escribe las dos frases del ejemplo, o ninguna."};
    return {.packs_heading = "Phrase packs",
            .a2_b2_pack = "A2\u2013B2 pack",
            .heading = "My phrases",
            .add_button = "Add phrase",
            .paste_button = "Paste rows",
            .export_button = "Export my phrases",
            .mine = "Mine",
            .edit_button = "Edit",
            .delete_button = "Delete",
            .deleted = "Phrase deleted.",
            .undo_button = "Undo",
            .new_title = "New phrase",
            .edit_title = "Edit phrase",
            .spanish = "Spanish",
            .transcription = "Pronunciation",
            .english = "English",
            .level = "Level",
            .category = "Category",
            .example_spanish = "Spanish example",
            .example_english = "English example",
            .save_button = "Save",
            .cancel_button = "Cancel",
            .keys_hint = "Enter saves · Esc cancels · Tab moves to the next field",
            .required = "Required.",
            .taken = "A phrase with this text already exists.",
            .too_long = "At most 2,000 characters.",
            .control_character = "No tabs or control characters.",
            .half_example = "Write both sentences of the example, or neither."};
}

// With `set_aside_as`, the message says in the past tense where the damaged file was kept; without
// it, it says the file will be kept aside when a phrase is first saved. Example in English:
// "phrases.json" with no name gives "phrases.json could not be read, so your phrases are not
// shown; the damaged file will be kept aside when a phrase is first saved."
std::string unloadable_phrases_text(UILanguage language, std::string_view file_name,
                                    const std::optional<std::string>& set_aside_as) {
    // Copied into a std::string so that + can join it with literals, which std::string_view does
    // not support.
    const std::string name(file_name);
    if (language == UILanguage::Spanish)
        return "No se pudo leer " + name + " y tus frases no se muestran; el archivo dañado " +
               (set_aside_as ? "se guardó aparte como " + *set_aside_as + "."
                             : "se guardará aparte al guardar una frase por primera vez.");
    return name + " could not be read, so your phrases are not shown; the damaged file " +
           (set_aside_as ? "was kept aside as " + *set_aside_as + "."
                         : "will be kept aside when a phrase is first saved.");
}

} // namespace dravelo
