// The directory the program keeps its files in.
#pragma once

#include <filesystem>
#include <optional>

namespace dravelo {

// The directory of the running executable; nothing when the system cannot tell it.
std::optional<std::filesystem::path> base_dir();

} // namespace dravelo
