// The level chips of the options panel: one full-width chip per level that switches it on or off.
#pragma once

#include <cstddef>
#include <vector>

#include "app/window_shell.h"
#include "data/expression.h"

namespace dravelo {

// How many catalog entries have `level`, whatever the filters.
std::size_t level_count(const std::vector<Expression>& catalog, Level level);

// A click on the chip of `level`: an active level is removed (every occurrence)
// unless it is the only entry; an inactive one is added and the list sorted
// A1, A2, B1, B2. True when `active_levels` changed.
bool toggle_level(std::vector<Level>& active_levels, Level level);

// Draws the chip of `level` with `count` and applies a click to `active_levels`;
// true when they changed, so that the caller rebuilds the selection.
bool draw_level_chip(Level level, std::size_t count, std::vector<Level>& active_levels, WindowShell& shell);

} // namespace dravelo
