// The browse card as a self-test: what the display switches hide stays hidden until
// the learner asks to see this card's answer.
#pragma once

#include "app/dravelo_app.h"

namespace dravelo {

// Whether the card shown now had its hidden parts revealed.
bool card_revealed(const DraveloApp& app);

// Reveals the hidden parts of the card shown now, until another card shows.
void reveal_card(DraveloApp& app);

// Forgets a revealed card once it no longer shows: a card met again is hidden again.
void forget_revealed_card(DraveloApp& app);

} // namespace dravelo
