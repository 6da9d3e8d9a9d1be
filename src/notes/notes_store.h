// The notes map and comments.json.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"

namespace dravelo {

// Note text keyed by the expression's Spanish text; std::less<> allows lookups by view.
using Notes = std::map<std::string, std::string, std::less<>>;

// The notes in `text`; nothing when it is not a valid notes document.
std::optional<Notes> parse_notes(std::string_view text);

// The notes stored in `file`, or none. A file that exists but cannot be used is
// marked to be set aside before it is first replaced.
Notes read_notes(DataFile& file);

// The file's canonical text: two-space indent, no newline at the end.
std::string format_notes(const Notes& notes);

// Writes the whole map.
WriteResult save_notes(const Notes& notes, DataFile& file);

// What a change in the note editor does to the map: a note that is blank once
// trimmed is removed, any other is stored untrimmed.
void change_note(Notes& notes, std::string_view key, std::string_view text);

} // namespace dravelo
