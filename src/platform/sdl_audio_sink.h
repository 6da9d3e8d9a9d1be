// The player's audio device: SDL's audio, started on first use and fed by a callback of
// its own.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include <SDL.h>

#include "speech/audio_sink.h"

namespace dravelo {

// What the device took in one call of its callback, told on SDL's audio thread.
using SamplesTaken = std::function<void(std::span<const std::int16_t> samples)>;

// Used from the speech worker alone. SDL's audio is started by open() and ended by
// close(), so a program that is not speaking keeps none of SDL's audio threads awake.
class SdlAudioSink : public AudioSink {
  public:
    // `taken`, when given, is told of the samples the device takes, as it takes them.
    explicit SdlAudioSink(SamplesTaken taken = {});
    ~SdlAudioSink() override;
    SdlAudioSink(const SdlAudioSink&) = delete;
    SdlAudioSink& operator=(const SdlAudioSink&) = delete;

    std::optional<SpeechFailure> open(int sample_rate) override;
    void play(std::span<const std::int16_t> samples) override;
    void stop() override;
    double queued_seconds() const override;
    void close() override;

  private:
    static void SDLCALL feed(void* sink, Uint8* stream, int length);

    SamplesTaken taken_;
    bool audio_started_ = false;
    SDL_AudioDeviceID device_ = 0;
    int sample_rate_ = 0;
    // Shared with SDL's audio thread, under the device's lock: samples not yet taken
    // are those from `taken_count_` on.
    std::vector<std::int16_t> queued_;
    std::size_t taken_count_ = 0;
};

} // namespace dravelo
