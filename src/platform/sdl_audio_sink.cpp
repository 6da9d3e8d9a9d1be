// Samples are queued on the device: no callback, nothing to feed while it is quiet.
#include "platform/sdl_audio_sink.h"

#include <string>

#include <alsa/asoundlib.h>

namespace dravelo {
namespace {

constexpr Uint16 device_buffer_samples = 512; // about 23 ms at the engine's rate

// ALSA writes its diagnostics to standard error itself, several lines for a machine
// without a sound card; the program says once, in one line, that it cannot speak.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

SpeechFailure no_device(const char* what) {
    return {SpeechProblem::no_audio_device, std::string(what) + ": " + SDL_GetError()};
}

} // namespace

SdlAudioSink::~SdlAudioSink() {
    close();
    if (audio_started_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<SpeechFailure> SdlAudioSink::open(int sample_rate) {
    if (!audio_started_) {
        snd_lib_error_set_handler(quiet_alsa);
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return no_device("no sound system");
        audio_started_ = true;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = sample_rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = device_buffer_samples;
    // Whatever the device takes, SDL converts to.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0)
        return no_device("no audio device");
    bytes_per_second_ = sample_rate * static_cast<int>(sizeof(std::int16_t));
    SDL_PauseAudioDevice(device_, 0);
    return std::nullopt;
}

void SdlAudioSink::play(std::span<const std::int16_t> samples) {
    if (device_ != 0)
        SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

void SdlAudioSink::stop() {
    if (device_ != 0)
        SDL_ClearQueuedAudio(device_);
}

double SdlAudioSink::queued_seconds() const {
    if (device_ == 0 || bytes_per_second_ == 0)
        return 0;
    return static_cast<double>(SDL_GetQueuedAudioSize(device_)) / bytes_per_second_;
}

void SdlAudioSink::close() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
}

} // namespace dravelo
