// The player of the running program and how its failure reaches the event loop.
#include "platform/speech_setup.h"

#include <cstdio>

#include "platform/sdl_audio_sink.h"
#include "speech/espeak_engine.h"

namespace dravelo {

std::unique_ptr<SpeechPlayer> make_speech_player() {
    // Runs on the speech worker, once: the player takes no request after a failure.
    auto tell = [](const SpeechFailure& failure) {
        std::fprintf(stderr, "Warning: speech is unavailable: %s\n", failure.detail.c_str());
        SDL_Event event{};
        event.type = speech_failed_event;
        SDL_PushEvent(&event);
    };
    return std::make_unique<SpeechPlayer>(std::make_unique<EspeakEngine>(),
                                          std::make_unique<SdlAudioSink>(), tell);
}

} // namespace dravelo
