// The listening texts.
#include "labels/speech_labels.h"

namespace dravelo {

// These are views of string literals, valid for the program's whole life. The phrase's tooltip
// carries its key (P) in both languages, and any language other than Spanish gets English.
SpeechLabels speech_labels_for(UILanguage language) {
    if (language == UILanguage::Spanish)
        return {.heading = "Voz",
                .slow_speech = "Habla lenta",
                .read_aloud = "Leer en voz alta",
                .listen_phrase = "Escuchar (P)",
                .listen_example = "Escuchar"};
    return {.heading = "Speech",
            .slow_speech = "Slow speech",
            .read_aloud = "Read aloud",
            .listen_phrase = "Listen (P)",
            .listen_example = "Listen"};
}

// The prefix is built once and each problem appends its reason. Engine_failed breaks out to the
// final return, which also answers any value outside the enumerators. For example, no_audio_device
// gives "Speech unavailable: no audio device".
std::string speech_unavailable_message(UILanguage language, SpeechProblem problem) {
    const bool spanish = language == UILanguage::Spanish;
    std::string message = spanish ? "Voz no disponible: " : "Speech unavailable: ";
    switch (problem) {
    case SpeechProblem::no_audio_device:
        return message + (spanish ? "no hay dispositivo de audio" : "no audio device");
    case SpeechProblem::voice_missing:
        return message + (spanish ? "faltan los datos de la voz española"
                                  : "the Spanish voice is not installed");
    case SpeechProblem::engine_failed: break;
    }
    return message + (spanish ? "el motor de voz no arrancó" : "the speech engine did not start");
}

} // namespace dravelo
