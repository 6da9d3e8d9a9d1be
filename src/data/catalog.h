// Loading the catalog of expressions from its JSON document.
#pragma once

#include <string_view>
#include <vector>

#include "data/expression.h"

namespace dravelo {

// The entries in document order. A document that is not a valid catalog gives
// an empty list; an entry with an unknown level and an example that is not a
// pair of sentences are left out on their own.
std::vector<Expression> load_catalog(std::string_view document);

// The catalog compiled into the program.
std::vector<Expression> load_embedded_catalog();

// The pack of A2 to B2 expressions compiled in beside it, in the catalog's format.
std::vector<Expression> load_embedded_pack();

} // namespace dravelo
