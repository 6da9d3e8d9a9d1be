// The level chips of the options panel: one full-width chip per level that switches it on or off.
#pragma once

#include <cstddef>
#include <vector>

#include "data/expression.h"
#include "ui/window_shell.h"

namespace dravelo {

// Draws the chip of `level` with `count` and applies a click to `active_levels`;
// true when they changed, so that the caller rebuilds the selection.
bool draw_level_chip(Level level, std::size_t count, std::vector<Level>& active_levels,
                     WindowShell& shell);

} // namespace dravelo
