// The player's audio device: SDL's audio, started on first use.
#pragma once

#include <SDL.h>

#include "speech/audio_sink.h"

namespace dravelo {

// Used from the speech worker alone. SDL's audio is started by the first open(),
// so a program that never speaks never starts it.
class SdlAudioSink : public AudioSink {
  public:
    SdlAudioSink() = default;
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    std::optional<SpeechFailure> open(int sample_rate) override;
    void play(std::span<const std::int16_t> samples) override;
    void stop() override;
    double queued_seconds() const override;
    void close() override;

  private:
    bool audio_started_ = false;
    SDL_AudioDeviceID device_ = 0;
    int bytes_per_second_ = 0;
};

} // namespace dravelo
