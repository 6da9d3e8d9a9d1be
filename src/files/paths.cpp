// The program's files sit beside its executable.
#include "files/paths.h"

namespace dravelo {
namespace {

std::optional<std::filesystem::path>
in_base_dir(const std::optional<std::filesystem::path>& base_dir, const char* name) {
    if (!base_dir)
        return std::nullopt;
    return *base_dir / name;
}

} // namespace

std::optional<std::filesystem::path> base_dir() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path())
        return std::nullopt;
    return executable.parent_path();
}

std::optional<std::filesystem::path>
settings_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, "settings.json");
}

std::optional<std::filesystem::path>
notes_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, "comments.json");
}

} // namespace dravelo
