// Phrases of the catalog whose Spanish text changed between versions. Notes and
// practice are keyed by that text, so what a learner kept under the old text moves to
// the new one.
#pragma once

#include <span>
#include <string_view>

namespace dravelo {

struct CatalogRename {
    std::string_view from;
    std::string_view to;
};

// Every rename so far, oldest first; a text is never renamed twice.
std::span<const CatalogRename> catalog_renames();

} // namespace dravelo
