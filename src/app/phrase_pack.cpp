#include "app/phrase_pack.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "app/phrases_loading.h"
#include "app/selection.h"
#include "data/catalog.h"

namespace dravelo {
namespace {

// The selection made again from the changed catalog, in catalog order as any change
// of the filters makes it; the card shown stays when it is still selected.
void select_again(DraveloApp& app, const std::string& shown) {
    app.search_keys.clear();
    app.plain_search_keys.clear();
    apply_filter(app);
    const auto found = std::find_if(app.filtered.begin(), app.filtered.end(), [&](std::size_t at) {
        return app.catalog[at].spanish == shown;
    });
    if (found != app.filtered.end())
        app.settings.index = static_cast<std::size_t>(found - app.filtered.begin());
    else
        app.card_moved = !app.filtered.empty();
    app.practice.queue_source.reset();
}

} // namespace

void set_pack(DraveloApp& app, bool on, std::vector<Expression> pack) {
    finish_loading_phrases(app, true); // the learner's phrases stand over the pack's
    app.pack_options.a2_b2 = on;
    const Expression* card = browse_card(app);
    const std::string shown = card ? card->spanish : std::string();
    const std::size_t pack_start = app.builtin_count - app.pack_count;
    const std::size_t old_builtin = app.builtin_count;
    app.catalog.erase(app.catalog.begin() + static_cast<std::ptrdiff_t>(pack_start),
                      app.catalog.begin() + static_cast<std::ptrdiff_t>(app.builtin_count));
    app.builtin_count = pack_start;
    app.pack_count = 0;
    if (on) {
        std::unordered_set<std::string_view> taken;
        for (const Expression& entry : app.catalog)
            taken.insert(entry.spanish);
        std::erase_if(pack, [&](const Expression& e) { return taken.contains(e.spanish); });
        app.pack_count = pack.size();
        app.catalog.insert(app.catalog.begin() + static_cast<std::ptrdiff_t>(pack_start),
                           std::make_move_iterator(pack.begin()),
                           std::make_move_iterator(pack.end()));
        app.builtin_count += app.pack_count;
    }
    // A deleted phrase of the learner's comes back among theirs, which moved with the pack.
    if (app.deleted_phrase)
        app.deleted_phrase->position =
            app.deleted_phrase->position - old_builtin + app.builtin_count;
    select_again(app, shown);
}

void switch_a2_b2_pack(DraveloApp& app, bool on) {
    set_pack(app, on, on ? load_embedded_pack() : std::vector<Expression>{});
}

} // namespace dravelo
