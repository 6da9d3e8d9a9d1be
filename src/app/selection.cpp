// Filtering, shuffling and moving through the selection.
#include "app/selection.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "text/unicode.h"

namespace dravelo {
namespace {

bool matches_search(const SearchKey& key, std::string_view query) {
    return key.spanish.find(query) != std::string::npos ||
           key.english.find(query) != std::string::npos;
}

// Lower-casing every entry on every keystroke would cost more than the search itself.
void make_search_keys(DraveloApp& app) {
    if (app.search_keys.size() == app.catalog.size())
        return;
    app.search_keys.clear();
    app.search_keys.reserve(app.catalog.size());
    for (const Expression& expression : app.catalog)
        app.search_keys.push_back({to_lower(expression.spanish), to_lower(expression.english)});
}

// The search as it is compared: trimmed and lower-cased, and, when accents are to be
// ignored and the learner typed none, without the marks of the texts it is compared
// with ("cafe" finds "café"; "café" still finds only "café").
struct Query {
    std::string text;
    const std::vector<SearchKey>* keys;
};

Query search_query(DraveloApp& app) {
    make_search_keys(app);
    std::string text = to_lower(trim(app.search_text));
    if (!app.study_options.ignore_accents || without_marks(text) != text)
        return {std::move(text), &app.search_keys};
    if (app.plain_search_keys.size() != app.search_keys.size()) {
        app.plain_search_keys.clear();
        app.plain_search_keys.reserve(app.search_keys.size());
        for (const SearchKey& key : app.search_keys)
            app.plain_search_keys.push_back(
                {without_marks(key.spanish), without_marks(key.english)});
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

// The levels, the category and the search.
bool passes_filters(const DraveloApp& app, std::size_t position, const Query& query) {
    const Expression& expression = app.catalog[position];
    if (std::find(app.settings.active_levels.begin(), app.settings.active_levels.end(),
                  expression.level) == app.settings.active_levels.end())
        return false;
    if (app.selected_category && expression.category != *app.selected_category)
        return false;
    return query.text.empty() || matches_search((*query.keys)[position], query.text);
}

// Into `positions`, whose storage is reused: typing refilters without allocating.
void select_in_catalog_order(DraveloApp& app, std::vector<std::size_t>& positions) {
    const Query query = search_query(app);
    positions.clear();
    for (std::size_t i = 0; i < app.catalog.size(); ++i)
        if (passes_filters(app, i, query))
            positions.push_back(i);
}

} // namespace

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
