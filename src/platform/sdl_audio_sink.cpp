// Samples wait in a queue of the sink's own, which the device's callback empties: the
// moment a sample is taken is known, and a stop drops everything not yet taken.
#include "platform/sdl_audio_sink.h"

#include <algorithm>
#include <cstring>
#include <string>

#include <alsa/asoundlib.h>

namespace dravelo {
namespace {

// About 23 ms at the engine's rate: a sample queued waits at most that long for the
// callback to take it.
constexpr Uint16 device_buffer_samples = 512;

// ALSA writes its diagnostics to standard error itself, several lines for a machine
// without a sound card; the program says once, in one line, that it cannot speak.
void quiet_alsa(const char*, int, const char*, int, const char*, ...) {}

SpeechFailure no_device(const char* what) {
    return {SpeechProblem::no_audio_device, std::string(what) + ": " + SDL_GetError()};
}

} // namespace

SdlAudioSink::SdlAudioSink(SamplesTaken taken) : taken_(std::move(taken)) {}

SdlAudioSink::~SdlAudioSink() {
    close();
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
    wanted.callback = feed;
    wanted.userdata = this;
    // Whatever the device takes, SDL converts to.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        const SpeechFailure failure = no_device("no audio device");
        close();
        return failure;
    }
    sample_rate_ = sample_rate;
    SDL_PauseAudioDevice(device_, 0);
    return std::nullopt;
}

void SdlAudioSink::play(std::span<const std::int16_t> samples) {
    if (device_ == 0)
        return;
    SDL_LockAudioDevice(device_);
    queued_.insert(queued_.end(), samples.begin(), samples.end());
    SDL_UnlockAudioDevice(device_);
}

void SdlAudioSink::stop() {
    if (device_ == 0)
        return;
    SDL_LockAudioDevice(device_);
    queued_.clear();
    taken_count_ = 0;
    SDL_UnlockAudioDevice(device_);
}

double SdlAudioSink::queued_seconds() const {
    if (device_ == 0)
        return 0;
    SDL_LockAudioDevice(device_);
    const std::size_t left = queued_.size() - taken_count_;
    SDL_UnlockAudioDevice(device_);
    return static_cast<double>(left) / sample_rate_;
}

// An open device and SDL's audio keep threads of their own awake (ALSA's looks for new
// devices several times a second): both end here.
void SdlAudioSink::close() {
    if (device_ != 0)
        SDL_CloseAudioDevice(device_);
    device_ = 0;
    queued_.clear();
    taken_count_ = 0;
    if (audio_started_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audio_started_ = false;
}

// On SDL's audio thread, which holds the device's lock.
void SDLCALL SdlAudioSink::feed(void* sink, Uint8* stream, int length) {
    SdlAudioSink& self = *static_cast<SdlAudioSink*>(sink);
    const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(std::int16_t);
    const std::size_t count = std::min(wanted, self.queued_.size() - self.taken_count_);
    if (count > 0) {
        const std::int16_t* from = self.queued_.data() + self.taken_count_;
        std::memcpy(stream, from, count * sizeof(std::int16_t));
        if (self.taken_)
            self.taken_(std::span<const std::int16_t>(from, count));
    }
    std::memset(stream + count * sizeof(std::int16_t), 0, (wanted - count) * sizeof(std::int16_t));
    self.taken_count_ += count;
    if (self.taken_count_ == self.queued_.size()) {
        self.queued_.clear();
        self.taken_count_ = 0;
    }
}

} // namespace dravelo
