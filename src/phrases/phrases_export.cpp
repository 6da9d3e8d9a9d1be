// Exporting the learner's phrases.
#include "phrases/phrases_export.h"

#include <vector>

#include "files/file_io.h"
#include "phrases/phrase_rows.h"

namespace dravelo {

std::optional<PhrasesExport> export_phrases(std::span<const Expression> phrases,
                                            const std::optional<std::filesystem::path>& dir) {
    // No directory means no export at all, rather than a failed one.
    if (!dir)
        return std::nullopt;
    const std::filesystem::path path = *dir / phrases_export_name;
    // With no phrases, no file is touched and the path still comes back.
    if (phrases.empty())
        return PhrasesExport{.written = false, .phrases = 0, .path = path};
    // format_phrase_rows takes a vector, so the span is copied into one.
    const std::string text =
        format_phrase_rows(std::vector<Expression>(phrases.begin(), phrases.end()));
    // phrases holds the count even when the write fails and written is false.
    return PhrasesExport{.written = write_file_atomically(path, text).written(),
                         .phrases = phrases.size(),
                         .path = path};
}

} // namespace dravelo
