// Where the program's files live: beside the executable, or in the user's data folder
// when the executable sits where the user cannot write (an installed program).
#include "files/paths.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "files/file_io.h"

namespace dravelo {
namespace {

constexpr const char* settings_name = "settings.json";
constexpr const char* notes_name = "comments.json";
constexpr const char* speech_options_name = "speech.json";
constexpr const char* practice_name = "practice.json";
constexpr const char* study_options_name = "study.json";
constexpr const char* phrases_name = "phrases.json";
constexpr const char* pack_options_name = "packs.json";
// The files the program keeps, all but the exports.
constexpr const char* data_file_names[] = {
    settings_name,      notes_name,   speech_options_name, practice_name,
    study_options_name, phrases_name, pack_options_name};

std::optional<std::filesystem::path>
in_base_dir(const std::optional<std::filesystem::path>& base_dir, const char* name) {
    if (!base_dir)
        return std::nullopt;
    return *base_dir / name;
}

// /proc/self/exe is the Linux link to the running executable. When it cannot be read, or resolves
// to a bare name, the executable's folder counts as unknown, and choose_base_dir falls back to the
// environment.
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

// The choices are tried in order: the executable's folder, then $XDG_DATA_HOME/dravelo, then
// $HOME/.local/share/dravelo. For example, an unwritable /opt/d with XDG_DATA_HOME unset and
// HOME=/home/u gives /home/u/.local/share/dravelo. If HOME is relative as well, the result is
// none.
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

std::string make_private_dir(const std::filesystem::path& dir) {
    std::error_code error;
    // Parents are made with default modes, and an error here is ignored: a missing parent makes
    // the mkdir below fail, and that failure is what gets reported.
    if (dir.has_parent_path())
        std::filesystem::create_directories(dir.parent_path(), error);
    // EEXIST is accepted because the folder may be left from an earlier run. The checks below then
    // decide whether it is a folder, and whose.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        return dir.string() + " cannot be made: " + std::strerror(errno);
    struct stat folder {};
    if (::stat(dir.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
        return dir.string() + " is not a folder";
    // Notes are private: a folder of someone else's could be read, or swapped, by them.
    if (folder.st_uid != ::geteuid())
        return dir.string() + " belongs to another user";
    if ((folder.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0)
        return dir.string() + " cannot be made private: " + std::strerror(errno);
    // Files written before they were made private; each write makes its file 0600 anyway.
    for (const char* name : data_file_names) {
        const std::filesystem::path file = dir / name;
        struct stat status {};
        // lstat is used rather than stat, so a symbolic link under a data file's name is never
        // followed. Only regular files this user owns are narrowed, and a failing chmod goes
        // unreported.
        if (::lstat(file.c_str(), &status) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && (status.st_mode & 0777) != private_file_mode)
            ::chmod(file.c_str(), private_file_mode);
    }
    return {};
}

std::optional<std::filesystem::path> home_dir() {
    if (const char* home = std::getenv("HOME"); usable(home))
        return std::filesystem::path(home);
    // This is scratch space for getpwuid_r's strings. If it is too small, the call fails with
    // ERANGE. That case, like a missing entry or a relative pw_dir, gives none.
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        usable(found->pw_dir))
        return std::filesystem::path(found->pw_dir);
    return std::nullopt;
}

// Only a folder named bin counts, and only when its sibling share/applications holds the program's
// desktop entry, as /usr/bin beside /usr/share/applications. An error while checking counts as not
// found.
bool is_installed_program_dir(const std::filesystem::path& executable_dir) {
    std::error_code error;
    return executable_dir.filename() == "bin" &&
           std::filesystem::exists(executable_dir.parent_path() / "share" / "applications" /
                                       DRAVELO_APP_ID ".desktop",
                                   error);
}

DataFolder find_data_folder() {
    const std::optional<std::filesystem::path> beside = executable_dir();
    // access(W_OK) checks the real user's write permission. An installed bin folder is refused
    // even when writable, so root running an installed copy still gets a user data folder.
    const bool usable_beside =
        beside && ::access(beside->c_str(), W_OK) == 0 && !is_installed_program_dir(*beside);
    DataFolder folder{
        choose_base_dir(beside, usable_beside, std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
        {}};
    // A folder of the user's own choosing, beside a copy of the program, is left as it is.
    if (folder.path && folder.path != beside) {
        folder.refused = make_private_dir(*folder.path);
        if (!folder.refused.empty())
            folder.path.reset();
    }
    return folder;
}

// Each getter joins its fixed name through in_base_dir, so an unknown folder gives none for every
// file.
std::optional<std::filesystem::path>
settings_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, settings_name);
}

std::optional<std::filesystem::path>
notes_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, notes_name);
}

std::optional<std::filesystem::path>
speech_options_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, speech_options_name);
}

std::optional<std::filesystem::path>
study_options_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, study_options_name);
}

std::optional<std::filesystem::path>
practice_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, practice_name);
}

std::optional<std::filesystem::path>
phrases_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, phrases_name);
}

std::optional<std::filesystem::path>
pack_options_path(const std::optional<std::filesystem::path>& base_dir) {
    return in_base_dir(base_dir, pack_options_name);
}

} // namespace dravelo
