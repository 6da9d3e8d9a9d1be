// The texts of imported rows and exported phrases.
#include "labels/import_labels.h"

namespace dravelo {
namespace {

// Reasons about a column carry a "{}" that line_reason fills with the column number; the others
// have none and pass through fill_in unchanged. The empty text after the switch is reached only by
// a value that matches no enumerator.
std::string_view spanish_reason(RowRefusal reason) {
    switch (reason) {
    case RowRefusal::empty_spanish: return "falta el texto en español";
    case RowRefusal::empty_english: return "falta el significado en inglés";
    case RowRefusal::field_too_long: return "la columna {} pasa de 2000 caracteres";
    case RowRefusal::control_character: return "la columna {} tiene un carácter de control";
    case RowRefusal::invalid_utf8: return "la columna {} no es texto UTF-8 válido";
    case RowRefusal::unknown_level: return "el nivel (columna {}) no es A1, A2, B1 ni B2";
    case RowRefusal::too_many_columns: return "tiene más columnas de las que se leen";
    case RowRefusal::unclosed_quote: return "unas comillas abiertas aquí no se cierran";
    case RowRefusal::repeated_spanish: return "el mismo texto en español que una línea anterior";
    }
    return "";
}

// The English counterpart; it must cover the same RowRefusal values as spanish_reason.
std::string_view english_reason(RowRefusal reason) {
    switch (reason) {
    case RowRefusal::empty_spanish: return "no Spanish text";
    case RowRefusal::empty_english: return "no English meaning";
    case RowRefusal::field_too_long: return "column {} is over 2,000 characters";
    case RowRefusal::control_character: return "column {} holds a control character";
    case RowRefusal::invalid_utf8: return "column {} is not valid UTF-8 text";
    case RowRefusal::unknown_level: return "the level (column {}) is not A1, A2, B1 or B2";
    case RowRefusal::too_many_columns: return "more columns than are read";
    case RowRefusal::unclosed_quote: return "a quote opened here is never closed";
    case RowRefusal::repeated_spanish: return "the same Spanish text as an earlier line";
    }
    return "";
}

} // namespace

// The texts are string literals, so the views stay valid after the call returns. Only Spanish is
// tested: any other language gets the English set.
ImportLabels import_labels_for(UILanguage language) {
    if (language == UILanguage::Spanish)
        return {.title = "Importar frases",
                .from_clipboard = "Del portapapeles",
                .from_file = "Del archivo {}",
                .adds_one = "Se añadirá 1 frase.",
                .adds_many = "Se añadirán {} frases.",
                .adds_none = "No hay ninguna frase nueva que añadir.",
                .refused_one = "1 línea no se puede añadir:",
                .refused_many = "{} líneas no se pueden añadir:",
                .add_one = "Añadir 1 frase",
                .add_many = "Añadir {} frases",
                .cancel_button = "Cancelar",
                .keys_hint = "Intro añade · Esc cancela",
                .line = "Línea {}",
                .not_text = "No es un archivo de texto: no se ha leído nada.",
                .too_large = "Pasa de 64 MiB: no se ha leído nada.",
                .unreadable = "No se ha podido leer.",
                .clipboard_empty = "El portapapeles no tiene texto.",
                .exported_one = "1 frase exportada a {}",
                .exported_many = "{} frases exportadas a {}",
                .export_failed = "No se han podido exportar las frases.",
                .nothing_to_export = "Aún no tienes frases propias."};
    return {.title = "Import phrases",
            .from_clipboard = "From the clipboard",
            .from_file = "From the file {}",
            .adds_one = "1 phrase will be added.",
            .adds_many = "{} phrases will be added.",
            .adds_none = "There is no new phrase to add.",
            .refused_one = "1 line cannot be added:",
            .refused_many = "{} lines cannot be added:",
            .add_one = "Add 1 phrase",
            .add_many = "Add {} phrases",
            .cancel_button = "Cancel",
            .keys_hint = "Enter adds · Esc cancels",
            .line = "Line {}",
            .not_text = "This is not a text file: nothing was read.",
            .too_large = "It is over 64 MiB: nothing was read.",
            .unreadable = "It could not be read.",
            .clipboard_empty = "The clipboard holds no text.",
            .exported_one = "1 phrase exported to {}",
            .exported_many = "{} phrases exported to {}",
            .export_failed = "The phrases could not be exported.",
            .nothing_to_export = "No phrases of your own yet."};
}

// Only the first "{}" is replaced, and a text without one comes back unchanged. A text with two,
// such as exported_many, takes two calls in order: the count first, then the path.
std::string fill_in(std::string_view text, std::string_view value) {
    std::string filled(text);
    if (const std::size_t at = filled.find("{}"); at != std::string::npos)
        filled.replace(at, 2, value);
    return filled;
}

// Only a count of exactly 1 takes the singular text, which holds no number. 0 takes the plural, so
// counted(0, add_one, add_many) in English gives "Add 0 phrases".
std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return count == 1 ? std::string(one) : fill_in(many, std::to_string(count));
}

// Without a reason, the line repeats a phrase already stored and `column` goes unused; the same
// holds for any reason whose text has no "{}".
std::string line_reason(UILanguage language, std::optional<RowRefusal> reason, std::size_t column) {
    const bool spanish = language == UILanguage::Spanish;
    if (!reason)
        return spanish ? "ya está entre las frases" : "already among the phrases";
    return fill_in(spanish ? spanish_reason(*reason) : english_reason(*reason),
                   std::to_string(column));
}

std::string refused_line_text(UILanguage language, std::size_t line,
                              std::optional<RowRefusal> reason, std::size_t column) {
    return fill_in(import_labels_for(language).line, std::to_string(line)) + ": " +
           line_reason(language, reason, column);
}

// Copies the chosen view into an owned string; the empty string after the switch is reached only
// by a value outside the enumerators.
std::string whole_text_refusal_text(UILanguage language, WholeTextRefusal refusal) {
    const ImportLabels labels = import_labels_for(language);
    switch (refusal) {
    case WholeTextRefusal::not_text: return std::string(labels.not_text);
    case WholeTextRefusal::too_large: return std::string(labels.too_large);
    case WholeTextRefusal::unreadable: return std::string(labels.unreadable);
    }
    return {};
}

} // namespace dravelo
