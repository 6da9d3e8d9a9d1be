// The learner's phrases written out as rows of tab-separated text, which the import
// reads back the same.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

#include "data/expression.h"

namespace dravelo {

// The one name the export always takes, replaced at each export.
inline constexpr const char* phrases_export_name = "my_phrases.tsv";

// What an export did: how many phrases it wrote to which file, or that it failed.
struct PhrasesExport {
    bool written = false;
    std::size_t phrases = 0; // 0: there were none, and nothing was written
    std::filesystem::path path;
};

// Writes the phrases into `dir` atomically; nothing when there is no directory.
std::optional<PhrasesExport> export_phrases(std::span<const Expression> phrases,
                                            const std::optional<std::filesystem::path>& dir);

} // namespace dravelo
