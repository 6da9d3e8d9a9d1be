// Asking for a text to be heard: the key P, the speaker buttons and Read aloud.
#pragma once

#include <string_view>

#include "app/dravelo_app.h"

namespace dravelo {

// Asks for `text` to be heard after this frame, replacing an earlier request of the
// frame; nothing when speech cannot work.
void request_speech(DraveloApp& app, std::string_view text);

// The current card's phrase; nothing on an empty selection.
void speak_current_card(DraveloApp& app);

} // namespace dravelo
