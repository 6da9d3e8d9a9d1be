// The only operations that rebuild, move through or reorder the selection. A move
// or a shuffle marks `card_moved`, so that Read aloud speaks the card it brings.
#pragma once

#include "app/dravelo_app.h"

namespace dravelo {

// Rebuilds `filtered` from the catalog, the levels, the category and the search text; index 0.
void apply_filter(DraveloApp& app);

// The catalog positions `apply_filter` selects, in catalog order whatever a shuffle did.
std::vector<std::size_t> selection_in_catalog_order(DraveloApp& app);

// The browse card: the selection's entry at `settings.index`; none on an empty selection.
const Expression* browse_card(const DraveloApp& app);

// One card forward, from the last back to the first; nothing on an empty selection.
void next_card(DraveloApp& app);

// One card back, from the first to the last; nothing on an empty selection.
void previous_card(DraveloApp& app);

// A uniformly random order of `filtered`, drawn from `shuffle_seed`, then index 0.
void shuffle_cards(DraveloApp& app);

} // namespace dravelo
