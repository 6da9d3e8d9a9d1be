// What the screen says when a file could not be saved, in both languages.
#pragma once

#include <string>

#include "files/file_io.h"
#include "files/file_kind.h"
#include "labels/ui_language.h"

namespace dravelo {

// "Not saved: permission denied", shown with the note editor.
std::string note_not_saved_message(UILanguage language, WriteFailure failure);

// "Settings not saved: permission denied", shown in the side panel.
std::string settings_not_saved_message(UILanguage language, WriteFailure failure);

// "Speech options not saved: permission denied", shown below them in the side panel.
std::string speech_options_not_saved_message(UILanguage language, WriteFailure failure);

// "Study options not saved: permission denied", shown with the settings' warning.
std::string study_options_not_saved_message(UILanguage language, WriteFailure failure);

// "Practice not saved: permission denied", shown on the practice screen.
std::string practice_not_saved_message(UILanguage language, WriteFailure failure);

std::string pack_options_not_saved_message(UILanguage language, WriteFailure failure);

// The learner's phrases, whose file is written after each change.
std::string phrases_not_saved_message(UILanguage language, WriteFailure failure);

// "Notes", "Settings", "Speech options", "Practice", "Phrases".
std::string file_name_for_people(UILanguage language, FileKind kind);

// "permission denied", "disk full"...
std::string failure_reason(UILanguage language, WriteFailure failure);

// The texts of the window's question when it is closed with files unsaved.
struct ClosingLabels {
    std::string title;
    std::string explanation;
    std::string try_again;
    std::string export_to_home;
    std::string quit_unsaved;
    std::string keep_working_hint;
};

ClosingLabels closing_labels_for(UILanguage language);

} // namespace dravelo
