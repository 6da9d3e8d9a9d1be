// Where the program keeps its files.
#pragma once

#include <filesystem>
#include <optional>

namespace dravelo {

// The directory of the running executable; nothing when the system cannot tell it.
std::optional<std::filesystem::path> base_dir();

// settings.json and comments.json in the program's directory; nothing when that
// directory is unknown.
std::optional<std::filesystem::path>
settings_path(const std::optional<std::filesystem::path>& base_dir);
std::optional<std::filesystem::path>
notes_path(const std::optional<std::filesystem::path>& base_dir);

} // namespace dravelo
