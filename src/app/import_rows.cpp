// Sorting imported rows.
#include "app/import_rows.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <utility>

#include "files/file_io.h"

namespace dravelo {

// The row reader splits the text; each row it keeps whose Spanish text catalog or more already
// holds becomes a refused line with no reason at column 1. A refusal of the whole text returns at
// once, with no phrases and no lines.
ImportRows sort_import_rows(std::string_view text, std::span<const Expression> catalog,
                            std::span<const Expression> more) {
    PhraseRows rows = read_phrase_rows(text);
    ImportRows sorted;
    switch (rows.refusal) {
    case TextRefusal::none: break;
    case TextRefusal::not_text: sorted.refusal = WholeTextRefusal::not_text; return sorted;
    case TextRefusal::too_large: sorted.refusal = WholeTextRefusal::too_large; return sorted;
    }
    // Tens of thousands of rows may come at once: each text is looked up in a set.
    std::unordered_set<std::string_view> known;
    // The set holds views of the Spanish strings in catalog and more, not copies, so both spans
    // must stay unchanged while it is used.
    known.reserve(catalog.size() + more.size());
    for (const Expression& entry : catalog)
        known.insert(entry.spanish);
    for (const Expression& entry : more)
        known.insert(entry.spanish);

    std::vector<RefusedLine> already_there;
    sorted.phrases.reserve(rows.phrases.size());
    for (std::size_t i = 0; i < rows.phrases.size(); ++i) {
        // rows.phrases and rows.lines are indexed together, one line number for each phrase the
        // reader kept.
        if (known.contains(rows.phrases[i].spanish))
            already_there.push_back({.line = rows.lines[i], .reason = std::nullopt, .column = 1});
        else
            sorted.phrases.push_back(std::move(rows.phrases[i]));
    }
    sorted.refused.reserve(rows.refused.size() + already_there.size());
    for (const RefusedRow& row : rows.refused)
        sorted.refused.push_back({.line = row.line, .reason = row.reason, .column = row.column});
    // Both lists are in the order of the text; so is their merge.
    const auto middle =
        sorted.refused.insert(sorted.refused.end(), already_there.begin(), already_there.end());
    std::inplace_merge(sorted.refused.begin(), middle, sorted.refused.end(),
                       [](const RefusedLine& a, const RefusedLine& b) { return a.line < b.line; });
    return sorted;
}

ImportRows sort_import_file(const std::filesystem::path& path, std::span<const Expression> catalog,
                            std::span<const Expression> more) {
    // Asking for one byte past max_phrase_rows_bytes lets the row reader see that the file is over
    // its limit and refuse it as too large, rather than take the truncated start as the whole
    // text.
    const ReadResult read = read_file_start(path, max_phrase_rows_bytes + 1);
    // Any failure to read becomes the unreadable refusal, with no phrases and no lines.
    if (read.status != ReadStatus::ok)
        return {.refusal = WholeTextRefusal::unreadable, .phrases = {}, .refused = {}};
    return sort_import_rows(read.bytes, catalog, more);
}

} // namespace dravelo
