// espeak-ng hands its samples to a callback as it makes them, in pieces of a few
// milliseconds; each piece goes on at once.
#include "speech/espeak_engine.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <utility>

#include <espeak-ng/espeak_ng.h>

#include "speech/spoken_text.h"

namespace dravelo {
namespace {

std::string status_text(espeak_ng_STATUS status) {
    char text[512] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return text;
}

// The synthesis hands the sink through the user data of every event.
int take_samples(short* samples, int count, espeak_EVENT* events) {
    const auto* take = static_cast<SampleSink*>(events->user_data);
    if (samples == nullptr || count <= 0 || take == nullptr)
        return 0;
    return (*take)(std::span<const std::int16_t>(samples, static_cast<std::size_t>(count))) ? 0 : 1;
}

} // namespace

EspeakEngine::EspeakEngine(std::optional<std::string> data_folder)
    : data_folder_(std::move(data_folder)) {}

EspeakEngine::~EspeakEngine() {
    if (started_)
        espeak_ng_Terminate();
}

std::optional<SpeechFailure> EspeakEngine::start() {
    espeak_ng_InitializePath(data_folder_ ? data_folder_->c_str() : nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) {
        // A missing data file comes back as the system's "no such file".
        const SpeechProblem problem =
            status == ENOENT ? SpeechProblem::voice_missing : SpeechProblem::engine_failed;
        return SpeechFailure{problem, "espeak-ng: " + status_text(status)};
    }
    started_ = true;
    if (const espeak_ng_STATUS voice = espeak_ng_SetVoiceByName(spanish_voice); voice != ENS_OK) {
        // Appended rather than added up: GCC 12 takes the sum for a copy out of bounds.
        std::string detail = "espeak-ng voice ";
        detail.append(spanish_voice).append(": ").append(status_text(voice));
        return SpeechFailure{SpeechProblem::voice_missing, std::move(detail)};
    }
    espeak_SetSynthCallback(take_samples);
    sample_rate_ = espeak_ng_GetSampleRate();
    return std::nullopt;
}

int EspeakEngine::sample_rate() const {
    return sample_rate_;
}

void EspeakEngine::synthesize(std::string_view text, bool slow, const SampleSink& take) {
    // Setting the output up also makes an audio device of the engine's own, unused
    // here, which reaches for the sound server and writes in the home folder: not
    // before speech is first asked for. It fails only short of memory.
    if (!output_started_) {
        if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK)
            return;
        output_started_ = true;
    }
    // A voice element of the last text may have left the engine in its voice.
    espeak_ng_SetVoiceByName(spanish_voice);
    espeak_ng_SetParameter(espeakRATE, slow ? slow_words_per_minute : normal_words_per_minute, 0);
    const std::string markup = spoken_markup(text); // read up to its terminating zero
    // The silence the engine puts before the first sound would only delay it.
    bool sounding = false;
    SampleSink user_data = [&](std::span<const std::int16_t> samples) {
        if (!sounding) {
            const auto sound = std::find_if(samples.begin(), samples.end(),
                                            [](std::int16_t sample) { return sample != 0; });
            if (sound == samples.end())
                return true;
            samples = samples.subspan(static_cast<std::size_t>(sound - samples.begin()));
            sounding = true;
        }
        return take(samples);
    };
    espeak_ng_Synthesize(markup.c_str(), markup.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8 | espeakSSML, nullptr, &user_data);
}

} // namespace dravelo
