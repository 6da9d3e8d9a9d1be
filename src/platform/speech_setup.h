// The program's speech: espeak-ng played through SDL's audio, both tried once the
// window shows (SpeechPlayer::check) and the device opened again by requests.
#pragma once

#include <memory>

#include <SDL.h>

#include "speech/speech_player.h"

namespace dravelo {

// Wakes the event loop when speech turns out not to work, so the speaker buttons
// dim at once rather than at the next input.
inline constexpr Uint32 speech_failed_event = SDL_USEREVENT + 1;

// The player; a failure is told once, in one line on standard error.
std::unique_ptr<SpeechPlayer> make_speech_player();

} // namespace dravelo
