// What the screens ask of speech, and why it may not be heard.
#pragma once

#include <string>

namespace dravelo {

// A text to be heard, replacing whatever is being heard.
struct SpeechRequest {
    std::string text;
    bool slow = false;

    bool operator==(const SpeechRequest&) const = default;
};

// Why speech cannot be heard; it stays so for the rest of the run.
enum class SpeechProblem {
    no_audio_device, // no sound system, or none that opens
    voice_missing,   // the engine's data or its Spanish voice is not installed
    engine_failed,   // the engine would not start
};

} // namespace dravelo
