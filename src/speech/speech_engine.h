// Text into sound samples: what the player needs of a speech engine.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "speech/speech_types.h"

namespace dravelo {

// Takes the next piece of a synthesis; false stops the synthesis there.
using SampleSink = std::function<bool(std::span<const std::int16_t> samples)>;

// Why an engine or a device did not start: the kind for the screen, the details
// for the one line on standard error.
struct SpeechFailure {
    SpeechProblem problem;
    std::string detail;
};

class SpeechEngine {
  public:
    virtual ~SpeechEngine() = default;
    // Gets the engine ready; called once, on the thread that synthesises.
    virtual std::optional<SpeechFailure> start() = 0;
    // Mono signed 16-bit samples per second; known once started.
    virtual int sample_rate() const = 0;
    // Synthesises `text`, handing the samples to `take` piece by piece as they are
    // made, so the first can be heard before the last is made.
    virtual void synthesize(std::string_view text, bool slow, const SampleSink& take) = 0;
};

} // namespace dravelo
