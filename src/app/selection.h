// The only operations that rebuild, move through or reorder the selection. A move
// or a shuffle marks `card_moved`, so that Read aloud speaks the card it brings.
#pragma once

#include "app/dravelo_app.h"

namespace dravelo {

// Rebuilds `filtered` from the catalog, the levels, the category and the search text; index 0.
void apply_filter(DraveloApp& app);

// What a change of the catalog does to the selection, whose order (a shuffle's, say)
// stays. Entries appended from `first` on join the end of the selection when they pass
// the filters. An entry inserted at `position` joins it at `at` (or its end), and is
// shown. A removed entry leaves it; the card shown stays, or the next one takes its
// place. A changed entry stays only when it still passes the filters.
void entries_appended(DraveloApp& app, std::size_t first);
void entry_inserted(DraveloApp& app, std::size_t position, std::size_t at);
void entry_removed(DraveloApp& app, std::size_t position);
void entry_changed(DraveloApp& app, std::size_t position);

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
