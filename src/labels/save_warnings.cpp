// The save warnings' texts.
#include "labels/save_warnings.h"

namespace dravelo {
namespace {

const char* reason(UILanguage language, WriteFailure failure) {
    const bool spanish = language == UILanguage::Spanish;
    switch (failure) {
    case WriteFailure::no_folder:
        return spanish ? "no hay carpeta donde guardar" : "no folder to save in";
    case WriteFailure::permission_denied:
        return spanish ? "permiso denegado" : "permission denied";
    case WriteFailure::read_only_disk:
        return spanish ? "disco de solo lectura" : "read-only disk";
    case WriteFailure::disk_full:
        return spanish ? "disco lleno" : "disk full";
    case WriteFailure::folder_missing:
        return spanish ? "la carpeta ya no existe" : "the folder is gone";
    case WriteFailure::other:
        break;
    }
    return spanish ? "error de escritura" : "write error";
}

} // namespace

std::string note_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "No guardado: " : "Not saved: ") +
           reason(language, failure);
}

std::string settings_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Ajustes no guardados: " : "Settings not saved: ") +
           reason(language, failure);
}

std::string speech_options_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Opciones de voz no guardadas: "
                                                       : "Speech options not saved: ") +
           reason(language, failure);
}

std::string practice_not_saved_message(UILanguage language, WriteFailure failure) {
    return std::string(language == UILanguage::Spanish ? "Práctica no guardada: " : "Practice not saved: ") +
           reason(language, failure);
}

} // namespace dravelo
