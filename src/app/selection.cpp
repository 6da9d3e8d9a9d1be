// Filtering, shuffling and moving through the selection.
#include "app/selection.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>

#include "text/unicode.h"

namespace dravelo {
namespace {

bool matches_search(const SearchKey& key, std::string_view query) {
    // One letter, the first typed and the commonest, is looked for without comparing
    // what follows it.
    if (query.size() == 1)
        return key.spanish.find(query[0]) != std::string::npos ||
               key.english.find(query[0]) != std::string::npos;
    return key.spanish.find(query) != std::string::npos ||
           key.english.find(query) != std::string::npos;
}

SearchKey search_key(const Expression& expression) {
    return {to_lower(expression.spanish), to_lower(expression.english)};
}

SearchKey plain_search_key(const SearchKey& key) {
    return {without_marks(key.spanish), without_marks(key.english)};
}

// Lower-casing every entry on every keystroke would cost more than the search itself.
void make_search_keys(DraveloApp& app) {
    if (app.search_keys.size() == app.catalog.size())
        return;
    app.search_keys.clear();
    app.search_keys.reserve(app.catalog.size());
    for (const Expression& expression : app.catalog)
        app.search_keys.push_back(search_key(expression));
}

// The search as it is compared: trimmed and lower-cased, and, when accents are to be
// ignored and the learner typed none, without the marks of the texts it is compared
// with ("cafe" finds "café"; "café" still finds only "café").
struct Query {
    std::string text;
    const std::vector<SearchKey>* keys;
};

Query search_query(DraveloApp& app) {
    std::string text = to_lower(trim(app.search_text));
    // No search, no keys: start-up selects without lower-casing tens of thousands of texts.
    if (text.empty())
        return {std::move(text), &app.search_keys};
    make_search_keys(app);
    if (!app.study_options.ignore_accents || without_marks(text) != text)
        return {std::move(text), &app.search_keys};
    if (app.plain_search_keys.size() != app.search_keys.size()) {
        app.plain_search_keys.clear();
        app.plain_search_keys.reserve(app.search_keys.size());
        for (const SearchKey& key : app.search_keys)
            app.plain_search_keys.push_back(plain_search_key(key));
    }
    return {std::move(text), &app.plain_search_keys};
}

// The next shuffle's generator: one seed gives the same orders in turn.
std::mt19937_64 next_shuffle_generator(DraveloApp& app) {
    const std::uint64_t seed = app.shuffle_seed;
    const std::uint64_t count = app.shuffles_done++;
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                           static_cast<std::uint32_t>(count),
                           static_cast<std::uint32_t>(count >> 32)};
    return std::mt19937_64{sequence};
}

// The levels and the category as one pass over tens of thousands of entries asks them:
// with every level and no category, the entries themselves are not looked at at all.
struct EntryFilter {
    std::array<bool, all_levels.size()> level_on{};
    bool every_entry = true;
    const std::string* category = nullptr;
};

EntryFilter entry_filter(const DraveloApp& app) {
    EntryFilter filter;
    for (const Level level : app.settings.active_levels)
        filter.level_on[static_cast<std::size_t>(level)] = true;
    if (app.selected_category)
        filter.category = &*app.selected_category;
    filter.every_entry =
        !filter.category &&
        std::all_of(filter.level_on.begin(), filter.level_on.end(), [](bool on) { return on; });
    return filter;
}

// The levels, the category and the search.
bool passes_filters(const DraveloApp& app, std::size_t position, const EntryFilter& filter,
                    const Query& query) {
    if (!filter.every_entry) {
        const Expression& expression = app.catalog[position];
        if (!filter.level_on[static_cast<std::size_t>(expression.level)])
            return false;
        if (filter.category && expression.category != *filter.category)
            return false;
    }
    return query.text.empty() || matches_search((*query.keys)[position], query.text);
}

// Into `positions`, whose storage is reused: typing refilters without allocating.
void select_in_catalog_order(DraveloApp& app, std::vector<std::size_t>& positions) {
    const Query query = search_query(app);
    const EntryFilter filter = entry_filter(app);
    positions.clear();
    for (std::size_t i = 0; i < app.catalog.size(); ++i)
        if (passes_filters(app, i, filter, query))
            positions.push_back(i);
}

// The keys made so far follow the catalog; keys not made yet are made when searched.
// `keys_before` is the catalog's size before the change.
void update_search_keys(DraveloApp& app, std::size_t keys_before,
                        const std::function<void(std::vector<SearchKey>&, bool plain)>& change) {
    if (app.search_keys.size() != keys_before)
        return app.search_keys.clear();
    change(app.search_keys, false);
    if (app.plain_search_keys.size() == keys_before)
        change(app.plain_search_keys, true);
    else
        app.plain_search_keys.clear();
}

SearchKey key_for(const DraveloApp& app, std::size_t position, bool plain) {
    SearchKey key = search_key(app.catalog[position]);
    return plain ? plain_search_key(key) : key;
}

bool passes_filters_now(DraveloApp& app, std::size_t position) {
    return passes_filters(app, position, entry_filter(app), search_query(app));
}

// The card shown stays shown; when it is the one leaving, the next takes its place,
// or the one before at the end.
void leave_selection(DraveloApp& app, std::vector<std::size_t>::iterator found) {
    const std::size_t at = static_cast<std::size_t>(found - app.filtered.begin());
    std::size_t& index = app.settings.index;
    app.filtered.erase(found);
    if (at == index)
        app.card_moved = true;
    if (at < index || (index == app.filtered.size() && index > 0))
        --index;
}

} // namespace

void entries_appended(DraveloApp& app, std::size_t first) {
    update_search_keys(app, first, [&](std::vector<SearchKey>& keys, bool plain) {
        for (std::size_t i = first; i < app.catalog.size(); ++i)
            keys.push_back(key_for(app, i, plain));
    });
    const Query query = search_query(app);
    const EntryFilter filter = entry_filter(app);
    for (std::size_t i = first; i < app.catalog.size(); ++i)
        if (passes_filters(app, i, filter, query))
            app.filtered.push_back(i);
}

void entry_inserted(DraveloApp& app, std::size_t position, std::size_t at) {
    update_search_keys(app, app.catalog.size() - 1, [&](std::vector<SearchKey>& keys, bool plain) {
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(position),
                    key_for(app, position, plain));
    });
    for (std::size_t& shown : app.filtered)
        shown += shown >= position ? 1 : 0;
    if (!passes_filters_now(app, position))
        return;
    at = std::min(at, app.filtered.size());
    app.filtered.insert(app.filtered.begin() + static_cast<std::ptrdiff_t>(at), position);
    app.settings.index = at;
    app.card_moved = true;
}

void entry_removed(DraveloApp& app, std::size_t position) {
    update_search_keys(app, app.catalog.size() + 1, [&](std::vector<SearchKey>& keys, bool) {
        keys.erase(keys.begin() + static_cast<std::ptrdiff_t>(position));
    });
    if (const auto found = std::find(app.filtered.begin(), app.filtered.end(), position);
        found != app.filtered.end())
        leave_selection(app, found);
    for (std::size_t& shown : app.filtered)
        shown -= shown > position ? 1 : 0;
}

void entry_changed(DraveloApp& app, std::size_t position) {
    update_search_keys(app, app.catalog.size(), [&](std::vector<SearchKey>& keys, bool plain) {
        keys[position] = key_for(app, position, plain);
    });
    if (const auto found = std::find(app.filtered.begin(), app.filtered.end(), position);
        found != app.filtered.end() && !passes_filters_now(app, position))
        leave_selection(app, found);
}

std::vector<std::size_t> selection_in_catalog_order(DraveloApp& app) {
    std::vector<std::size_t> positions;
    select_in_catalog_order(app, positions);
    return positions;
}

const Expression* browse_card(const DraveloApp& app) {
    return app.settings.index < app.filtered.size() ? &app.catalog[app.filtered[app.settings.index]]
                                                    : nullptr;
}

void apply_filter(DraveloApp& app) {
    select_in_catalog_order(app, app.filtered);
    app.settings.index = 0;
}

void next_card(DraveloApp& app) {
    if (app.filtered.empty())
        return;
    app.settings.index = (app.settings.index + 1) % app.filtered.size();
    app.card_moved = true;
}

void previous_card(DraveloApp& app) {
    if (app.filtered.empty())
        return;
    app.settings.index = app.settings.index == 0 ? app.filtered.size() - 1 : app.settings.index - 1;
    app.card_moved = true;
}

void shuffle_cards(DraveloApp& app) {
    std::mt19937_64 generator = next_shuffle_generator(app);
    for (std::size_t i = app.filtered.size(); i > 1; --i) {
        std::uniform_int_distribution<std::size_t> pick(0, i - 1);
        std::swap(app.filtered[i - 1], app.filtered[pick(generator)]);
    }
    app.settings.index = 0;
    app.card_moved = !app.filtered.empty();
}

} // namespace dravelo
