// Where settings.json lives.
#pragma once

#include <filesystem>
#include <optional>

namespace dravelo {

// settings.json in the program's directory; nothing when that directory is unknown.
std::optional<std::filesystem::path> settings_path(const std::optional<std::filesystem::path>& base_dir);

} // namespace dravelo
