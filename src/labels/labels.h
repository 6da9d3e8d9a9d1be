// Every translatable text of the interface, in one language.
#pragma once

#include <string>

#include "labels/ui_language.h"

namespace dravelo {

// Every field is an owned std::string, so a Labels value stays usable after labels_for returns and
// may be kept for as long as it is needed.
struct Labels {
    std::string levels_heading;
    std::string previous_button;
    std::string next_button;
    std::string shuffle_button;
    std::string transcription_toggle;
    std::string translation_toggle;
    std::string empty_message;
    std::string title;
    std::string language_heading;
    std::string fullscreen_button;
    std::string exit_button;
    std::string auto_scroll_toggle;
    std::string interval_label;
    std::string stop_button;
    std::string play_button;
    std::string examples_heading;
    // Names the arrow keys for navigation and S for shuffle.
    std::string keys_hint;
    std::string category_heading;
    std::string all_categories;
    std::string search_hint;
    std::string notes_heading;
    std::string notes_hint;
    std::string no_match_message;
    std::string export_button;
    std::string export_done; // "{}" placeholders: the number of notes, then the file's path
    std::string export_failed;
    std::string no_notes;
};

// Spanish yields the Spanish texts; any other language yields the English ones.
Labels labels_for(UILanguage language);

} // namespace dravelo
