// Where the program's files live: beside the executable, or in the user's data folder
// when the executable sits where the user cannot write (an installed program).
#include "files/paths.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace dravelo {
namespace {

std::optional<std::filesystem::path>
in_base_dir(const std::optional<std::filesystem::path>& base_dir, const char* name) {
    if (!base_dir)
        return std::nullopt;
    return *base_dir / name;
}

std::optional<std::filesystem::path> executable_dir() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !executable.has_parent_path())
        return std::nullopt;
    return executable.parent_path();
}

// Only an absolute value counts; a relative or empty one is ignored, as the XDG rules say.
bool usable(const char* variable) {
    return variable != nullptr && variable[0] == '/';
}

} // namespace

std::optional<std::filesystem::path>
choose_base_dir(const std::optional<std::filesystem::path>& executable_dir,
                bool executable_dir_usable, const char* xdg_data_home, const char* home) {
    if (executable_dir && executable_dir_usable)
        return executable_dir;
    if (usable(xdg_data_home))
        return std::filesystem::path(xdg_data_home) / "dravelo";
    if (usable(home))
        return std::filesystem::path(home) / ".local" / "share" / "dravelo";
    return std::nullopt;
}

bool make_private_dir(const std::filesystem::path& dir) {
    std::error_code error;
    if (std::filesystem::is_directory(dir, error))
        return true;
    if (dir.has_parent_path())
        std::filesystem::create_directories(dir.parent_path(), error);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    return std::filesystem::is_directory(dir, error);
}

bool is_installed_program_dir(const std::filesystem::path& executable_dir) {
    std::error_code error;
    return executable_dir.filename() == "bin" &&
           std::filesystem::exists(executable_dir.parent_path() / "share" / "applications" /
                                       DRAVELO_APP_ID ".desktop",
                                   error);
}

std::optional<std::filesystem::path> base_dir() {
    const std::optional<std::filesystem::path> beside = executable_dir();
    const bool usable_beside =
        beside && ::access(beside->c_str(), W_OK) == 0 && !is_installed_program_dir(*beside);
    std::optional<std::filesystem::path> chosen =
        choose_base_dir(beside, usable_beside, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (chosen && chosen != beside && !make_private_dir(*chosen))
        return std::nullopt;
    return chosen;
}

std::optional<std::filesystem::path>
settings_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, "settings.json");
}

std::optional<std::filesystem::path>
notes_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, "comments.json");
}

std::optional<std::filesystem::path>
speech_options_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, "speech.json");
}

std::optional<std::filesystem::path>
practice_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, "practice.json");
}

} // namespace dravelo
