// Exporting the notes, with their expressions, to a dated Markdown file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/expression.h"
#include "notes/notes_store.h"

namespace dravelo {

struct ExportDocument {
    std::string text;
    std::size_t exported_notes = 0;
};

// The Markdown document: every non-blank note in catalog order, or "*No notes yet.*".
ExportDocument build_export_document(const std::vector<Expression>& catalog, const Notes& notes,
                                     std::string_view date);

// "notes_export_<date>.md".
std::string export_file_name(std::string_view date);

// What an export did: how many notes it wrote to which file, or that it failed.
struct ExportResult {
    bool written = false;
    std::size_t exported_notes = 0; // 0: the file says there are no notes yet
    std::filesystem::path path;
};

// Writes the export into `dir`; nothing when there is no directory to write to.
std::optional<ExportResult> export_notes(const std::vector<Expression>& catalog, const Notes& notes,
                                         const std::optional<std::filesystem::path>& dir);

} // namespace dravelo
