// The listening controls' texts in both languages.
#pragma once

#include <string>
#include <string_view>

#include "labels/ui_language.h"
#include "speech/speech_types.h"

namespace dravelo {

struct SpeechLabels {
    std::string_view heading;        // of the side panel's section
    std::string_view slow_speech;    // check box
    std::string_view read_aloud;     // check box
    std::string_view listen_phrase;  // tooltip of the phrase's button, with its key
    std::string_view listen_example; // tooltip of an example's button
};

SpeechLabels speech_labels_for(UILanguage language);

// Why the speaker buttons do nothing: "Speech unavailable: no audio device".
std::string speech_unavailable_message(UILanguage language, SpeechProblem problem);

} // namespace dravelo
