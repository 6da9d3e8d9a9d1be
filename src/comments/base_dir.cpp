// Finds the executable's directory through /proc.
#include "comments/base_dir.h"

namespace dravelo {

std::optional<std::filesystem::path> base_dir() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path())
        return std::nullopt;
    return executable.parent_path();
}

} // namespace dravelo
