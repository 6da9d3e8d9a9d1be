// The catalog read straight from its text when it has the shape it is written in.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/parsed_entry.h"

namespace dravelo {

// The entries of a catalog document in its usual shape: one object holding only
// "expressions", an array of objects that each hold the six fields once and nothing
// else, the examples arrays of strings. Read as the text goes, without the JSON tree,
// whose size is most of the cost of loading the catalog. Nothing for a document of
// any other shape, valid or not: the strict reading (read_catalog_tree) judges those,
// and gives the same entries for every document this accepts.
std::optional<std::vector<ParsedEntry>> read_usual_catalog(std::string_view document);

} // namespace dravelo
