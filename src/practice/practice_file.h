// practice.json: read strictly, written whole after every grade.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "practice/practice_record.h"

namespace dravelo {

// The record in `text`; nothing when it is not a valid practice document.
std::optional<PracticeRecord> parse_practice(std::string_view text);

// The file's canonical text: two-space indent, no newline at the end. Numbers are
// written so that reading them back gives the same doubles.
std::string format_practice(const PracticeRecord& record);

// The record stored in `file`, or an empty one. A file that exists but cannot be used
// is marked to be set aside before it is first replaced.
PracticeRecord read_practice(DataFile& file);

// Writes the whole record, durably.
WriteResult save_practice(const PracticeRecord& record, DataFile& file);

} // namespace dravelo
