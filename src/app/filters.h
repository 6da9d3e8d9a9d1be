// The rules of the level and category filters, beside the selection they narrow.
#pragma once

#include <cstddef>
#include <vector>

#include "data/expression.h"

namespace dravelo {

// How many catalog entries have `level`, whatever the filters.
std::size_t level_count(const std::vector<Expression>& catalog, Level level);

// A click on the chip of `level`: an active level is removed (every occurrence)
// unless it is the only entry; an inactive one is added and the list sorted
// A1, A2, B1, B2. True when `active_levels` changed.
bool toggle_level(std::vector<Level>& active_levels, Level level);

// Whether the category filter is offered: only with entries of level B1 or B2.
bool offers_categories(const std::vector<Expression>& catalog);

} // namespace dravelo
