// The built-in pack of A2 to B2 expressions, switched on and off by the learner. When
// on, its entries follow the catalog's own and come before the learner's phrases.
#pragma once

#include <vector>

#include "app/dravelo_app.h"

namespace dravelo {

// Brings `pack` into the catalog or takes the pack out of it. A pack entry whose text
// the learner has among their own phrases is left out: theirs stands. The selection
// is made again, the card shown staying when it is still selected, and so is the
// practice queue. Notes and practice kept under the pack's texts stay, shown again
// once the pack is back.
void set_pack(DraveloApp& app, bool on, std::vector<Expression> pack);

// The same with the pack compiled into the program, loaded only to be switched on;
// the choice is kept in packs.json.
void switch_a2_b2_pack(DraveloApp& app, bool on);

} // namespace dravelo
