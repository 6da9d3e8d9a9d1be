// Where the player's samples are heard: what it needs of an audio device.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "speech/speech_engine.h"

namespace dravelo {

class AudioSink {
  public:
    virtual ~AudioSink() = default;
    // Opens the device for mono signed 16-bit samples at `sample_rate`; again after close().
    virtual std::optional<SpeechFailure> open(int sample_rate) = 0;
    // Queues samples behind those not yet heard.
    virtual void play(std::span<const std::int16_t> samples) = 0;
    // Drops everything not yet heard.
    virtual void stop() = 0;
    // How long the queued samples still take to be heard.
    virtual double queued_seconds() const = 0;
    // Closes the device; an open device keeps a thread of the sound system awake.
    virtual void close() = 0;
};

} // namespace dravelo
