// Rows of text sorted into the phrases they add and the lines that add nothing, with
// the reason of each; the same rules for the preview and the command line.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "data/expression.h"
#include "labels/import_labels.h"
#include "phrases/phrase_rows.h"

namespace dravelo {

struct RefusedLine {
    std::size_t line = 0;             // 1-based
    std::optional<RowRefusal> reason; // none: the phrases have its Spanish text already
    std::size_t column = 0;           // 1-based, for a reason about one field

    friend bool operator==(const RefusedLine&, const RefusedLine&) = default;
};

struct ImportRows {
    std::optional<WholeTextRefusal> refusal; // set: nothing of the text was read
    std::vector<Expression> phrases;         // to add, in the order of the text
    std::vector<RefusedLine> refused;        // in the order of the text
};

// The rows of `text` whose Spanish text neither `catalog` nor `more` holds; the others,
// and those the row reader refuses, are refused lines.
ImportRows sort_import_rows(std::string_view text, std::span<const Expression> catalog,
                            std::span<const Expression> more = {});

// The rows of the file at `path`, of which at most one byte more than the reader takes
// is read: a larger file is refused without being read whole.
ImportRows sort_import_file(const std::filesystem::path& path, std::span<const Expression> catalog,
                            std::span<const Expression> more = {});

} // namespace dravelo
