// Where the frame hands what is to be heard. The program's player implements it;
// tests fake it.
#pragma once

#include <optional>

#include "speech/speech_types.h"

namespace dravelo {

class SpeechOutput {
  public:
    virtual ~SpeechOutput() = default;
    // Stops whatever is being heard and says `request` instead; returns at once.
    virtual void speak(const SpeechRequest& request) = 0;
    // Stops whatever is being heard; returns at once.
    virtual void stop() = 0;
    // Why speech cannot be heard; none while it works or before it was first tried.
    virtual std::optional<SpeechProblem> problem() const = 0;
};

} // namespace dravelo
