// Asking for a text to be heard (the key P, the speaker buttons and Read aloud), and
// noticing when what is heard no longer belongs to the card shown.
#pragma once

#include <string_view>

#include "app/dravelo_app.h"

namespace dravelo {

// Asks for `text` to be heard after this frame, replacing an earlier request of the
// frame; nothing when speech cannot work.
void request_speech(DraveloApp& app, std::string_view text);

// The current card's phrase; nothing on an empty selection.
void speak_current_card(DraveloApp& app);

// Called once a frame, after drawing: whether the card shown differs from the one the
// previous frame ended on, whatever moved, reordered or refiltered the cards, graded a
// practice card or opened or left the practice screen.
bool shown_card_changed(DraveloApp& app);

} // namespace dravelo
