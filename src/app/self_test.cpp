// Revealing one card's hidden parts.
#include "app/self_test.h"

#include "app/selection.h"

namespace dravelo {

// The index and the phrase must both match, so a shuffle, filter or edit that brings another
// phrase to the same index hides the parts again.
bool card_revealed(const DraveloApp& app) {
    const Expression* shown = browse_card(app);
    return shown != nullptr && app.revealed_card &&
           app.revealed_card->index == app.settings.index &&
           app.revealed_card->spanish == shown->spanish;
}

void reveal_card(DraveloApp& app) {
    // On an empty selection nothing is revealed.
    if (const Expression* shown = browse_card(app))
        app.revealed_card = RevealedCard{app.settings.index, shown->spanish};
}

void forget_revealed_card(DraveloApp& app) {
    if (app.revealed_card && !card_revealed(app))
        app.revealed_card.reset();
}

} // namespace dravelo
