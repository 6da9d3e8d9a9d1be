// The strict reading of a catalog document through the JSON tree.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/parsed_entry.h"

namespace dravelo {

// Every entry of a valid catalog document, in document order; nothing on any fault:
// a JSON error, a key written twice anywhere, a missing or mistyped field.
std::optional<std::vector<ParsedEntry>> read_catalog_tree(std::string_view document);

} // namespace dravelo
