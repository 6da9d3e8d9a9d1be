// The study options' texts in both languages.
#pragma once

#include <string_view>

#include "labels/ui_language.h"

namespace dravelo {

struct StudyLabels {
    std::string_view heading;        // of the side panel's section
    std::string_view self_test;      // check box
    std::string_view ignore_accents; // check box
    std::string_view show;           // in place of a hidden part of the card
    std::string_view show_hint;      // tooltip of that placeholder, with its key
    std::string_view clear_search;   // tooltip of the search field's clear button
};

StudyLabels study_labels_for(UILanguage language);

} // namespace dravelo
