// The colour both layouts mark the current card's level with.
#pragma once

#include "app/dravelo_app.h"
#include "theme/palette.h"

namespace dravelo {

// The current expression's level accent; #595966 for an empty selection.
palette::AccentComponents layout_accent(const DraveloApp& app);

} // namespace dravelo
