// The save warnings' texts.
#include "labels/save_warnings.h"

namespace dravelo {

// Every enumerator but other returns inside the switch. Other breaks out to the generic "write
// error", which also answers any value outside the listed ones. Listing each case with no default
// lets compilers that check switch coverage warn when WriteFailure gains a member.
std::string failure_reason(UILanguage language, WriteFailure failure) {
    const bool spanish = language == UILanguage::Spanish;
    switch (failure) {
    case WriteFailure::no_folder:
        return spanish ? "no hay carpeta donde guardar" : "no folder to save in";
    case WriteFailure::permission_denied: return spanish ? "permiso denegado" : "permission denied";
    case WriteFailure::read_only_disk: return spanish ? "disco de solo lectura" : "read-only disk";
    case WriteFailure::disk_full: return spanish ? "disco lleno" : "disk full";
    case WriteFailure::folder_missing:
        return spanish ? "la carpeta ya no existe" : "the folder is gone";
    case WriteFailure::other: break;
    }
    return spanish ? "error de escritura" : "write error";
}

// The conditional yields a plain C string, so it is wrapped in std::string for + to concatenate.
// Disk_full in English gives "Not saved: disk full".
std::string note_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "No guardado: " : "Not saved: ") +
           failure_reason(language, failure);
}

// This and each message below is a fixed prefix for its file followed by failure_reason, so a new
// reason needs adding only in that one switch.
std::string settings_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Ajustes no guardados: "
                                                       : "Settings not saved: ") +
           failure_reason(language, failure);
}

std::string speech_options_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Opciones de voz no guardadas: "
                                                       : "Speech options not saved: ") +
           failure_reason(language, failure);
}

std::string study_options_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Opciones de estudio no guardadas: "
                                                       : "Study options not saved: ") +
           failure_reason(language, failure);
}

// Same shape as the others, e.g. "My phrases not saved: disk full".
std::string phrases_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Mis frases no guardadas: "
                                                       : "My phrases not saved: ") +
           failure_reason(language, failure);
}

std::string pack_options_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Paquetes de frases no guardados: "
                                                       : "Phrase packs not saved: ") +
           failure_reason(language, failure);
}

std::string practice_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Práctica no guardada: "
                                                       : "Practice not saved: ") +
           failure_reason(language, failure);
}

// Practice breaks out to the shared return, which also covers any unlisted value. Pack_options
// reads "Phrase packs".
std::string file_name_for_people(UILanguage language, FileKind kind) {
    const bool spanish = language == UILanguage::Spanish;
    switch (kind) {
    case FileKind::notes: return spanish ? "Notas" : "Notes";
    case FileKind::settings: return spanish ? "Ajustes" : "Settings";
    case FileKind::speech_options: return spanish ? "Opciones de voz" : "Speech options";
    case FileKind::study_options: return spanish ? "Opciones de estudio" : "Study options";
    case FileKind::phrases: return spanish ? "Frases" : "Phrases";
    case FileKind::pack_options: return spanish ? "Paquetes de frases" : "Phrase packs";
    case FileKind::practice: break;
    }
    return spanish ? "Práctica" : "Practice";
}

// The six texts are given by position, in the order ClosingLabels declares its members (title,
// explanation, try_again, export_to_home, quit_unsaved, keep_working_hint). Reordering those
// members would swap the texts with no compile error. Any language other than Spanish gets
// English.
ClosingLabels closing_labels_for(UILanguage language) {
    if (language == UILanguage::Spanish)
        return {"Hay cambios sin guardar",
                "Estos archivos no se pudieron guardar. Si sales ahora, se pierden sus últimos "
                "cambios.",
                "Reintentar",
                "Exportar notas a la carpeta personal",
                "Salir sin guardar",
                "Esc: volver a Dravelo"};
    return {"Some changes are not saved",
            "These files could not be saved. If you quit now, their latest changes are lost.",
            "Try again",
            "Export notes to home folder",
            "Quit without saving",
            "Esc: back to Dravelo"};
}

} // namespace dravelo
