// The texts of the learner's own phrases in both languages: the side panel's section,
// the form, the card's mark and the undo of a deletion.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "labels/ui_language.h"

namespace dravelo {

struct PhraseLabels {
    std::string_view packs_heading; // of the side panel's section of built-in packs
    std::string_view a2_b2_pack;    // its check box
    std::string_view heading;       // of the side panel's section of the learner's phrases
    std::string_view add_button, paste_button, export_button;
    std::string_view mine;                       // the mark on a card of the learner's
    std::string_view edit_button, delete_button; // on that card
    std::string_view deleted, undo_button;       // after a deletion
    std::string_view new_title, edit_title;      // of the form
    std::string_view spanish, transcription, english, level, category;
    std::string_view example_spanish, example_english; // "1" or "2" follows
    std::string_view save_button, cancel_button;
    std::string_view keys_hint;
    // What keeps a field from being saved.
    std::string_view required, taken, too_long, control_character, half_example;
};

PhraseLabels phrase_labels_for(UILanguage language);

// Why the learner's phrases are not shown, for a phrases file that could not be
// loaded, and where that file is kept: under `set_aside_as` once saved, none until then.
std::string unloadable_phrases_text(UILanguage language, std::string_view file_name,
                                    const std::optional<std::string>& set_aside_as);

} // namespace dravelo
