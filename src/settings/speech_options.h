// The two listening options, kept in speech.json beside settings.json.
#pragma once

namespace dravelo {

struct SpeechOptions {
    bool slow_speech = false; // about 70 % of the usual rate
    bool read_aloud = false;  // every card change speaks the new phrase

    bool operator==(const SpeechOptions&) const = default;
};

} // namespace dravelo
