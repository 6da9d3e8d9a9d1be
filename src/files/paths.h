// Where the program keeps its files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace dravelo {

// The folder the program keeps its files in, or why it may not use it.
struct DataFolder {
    std::optional<std::filesystem::path> path; // none: nothing is read or written
    std::string refused;                       // set: the folder is there but is not the user's
};

// The executable's folder when it can be written there (a copy run from a folder of
// its own) and is no installed program's, otherwise the user's data folder,
// $XDG_DATA_HOME/dravelo (~/.local/share/dravelo when unset), made private. No path
// when neither can be had: then nothing is written.
DataFolder find_data_folder();

// The rule of base_dir on its inputs: the executable's folder (if known) and whether
// the files may go there, and the environment's XDG_DATA_HOME and HOME (null when unset).
std::optional<std::filesystem::path>
choose_base_dir(const std::optional<std::filesystem::path>& executable_dir,
                bool executable_dir_usable, const char* xdg_data_home, const char* home);

// Whether `executable_dir` is the bin folder of an installation, beside the share
// folder that holds the program's desktop entry: a system folder, even for root.
bool is_installed_program_dir(const std::filesystem::path& executable_dir);

// Makes `dir` and its missing parents, and makes the folder private to the user (mode
// 0700) with the program's files in it (0600), whether it was there or not. Empty when
// the folder can be used; otherwise why not.
std::string make_private_dir(const std::filesystem::path& dir);

// The user's home folder: $HOME when it is absolute, else the one the system records.
std::optional<std::filesystem::path> home_dir();

// settings.json and comments.json in the program's folder; nothing when it is unknown.
std::optional<std::filesystem::path>
settings_path(const std::optional<std::filesystem::path>& base_dir);
std::optional<std::filesystem::path>
notes_path(const std::optional<std::filesystem::path>& base_dir);
// speech.json, the listening options, kept apart so settings.json keeps its format.
std::optional<std::filesystem::path>
speech_options_path(const std::optional<std::filesystem::path>& base_dir);

// study.json, the study options, kept apart so settings.json keeps its format.
std::optional<std::filesystem::path>
study_options_path(const std::optional<std::filesystem::path>& base_dir);

// practice.json, the memory of every card practised and the log of grades.
std::optional<std::filesystem::path>
practice_path(const std::optional<std::filesystem::path>& base_dir);

// phrases.json, the phrases the learner added to the catalog's.
std::optional<std::filesystem::path>
phrases_path(const std::optional<std::filesystem::path>& base_dir);

// packs.json, the built-in phrase packs switched on, kept apart so settings.json keeps
// its format.
std::optional<std::filesystem::path>
pack_options_path(const std::optional<std::filesystem::path>& base_dir);

} // namespace dravelo
