// Whole-file reading, and replacing a file so that a crash never leaves it half written.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dravelo {

enum class ReadStatus { ok, missing, failed };

struct ReadResult {
    ReadStatus status = ReadStatus::missing;
    std::string bytes;
};

ReadResult read_whole_file(const std::filesystem::path& path);

// Whether a write waits for the data to reach the disk before it replaces the file.
enum class Durability {
    flushed,  // survives a power cut: for notes and exports
    ordinary, // cheaper; for settings, rewritten at every card move
};

// Why a write failed, in terms the user can act on.
enum class WriteFailure { no_folder, permission_denied, read_only_disk, disk_full, folder_missing, other };

struct WriteResult {
    std::optional<WriteFailure> failure; // none: the file was written
    bool written() const { return !failure; }
};

// The failure an errno value stands for.
WriteFailure write_failure_from_errno(int error);

// Writes a temporary file beside `target` and renames it over `target`: readers
// see either the old or the new content, never a mix, whenever the process dies.
WriteResult write_file_atomically(const std::filesystem::path& target, std::string_view content,
                           Durability durability = Durability::flushed);

// A file the program owns in its own directory.
struct DataFile {
    std::optional<std::filesystem::path> path; // none: nothing is read or written
    // The file exists but could not be loaded. It is kept under another name
    // before the first write replaces it, so nothing the user had is destroyed.
    bool set_aside_before_write = false;
};

// Removes temporary files of `file` left by writes that a crash cut short: those
// whose writing process no longer runs. Returns how many were removed.
int remove_stale_temporaries(const DataFile& file);

// Reads the file; a file that exists but cannot be read is marked to be set aside.
ReadResult read_data_file(DataFile& file);

// Replaces the file's content, first setting aside an unloadable original as
// "<name>.corrupt-<UTC YYYYMMDD-HHMMSS>". Fails, writing nothing, when the
// original could not be kept.
WriteResult replace_data_file(DataFile& file, std::string_view content, Durability durability = Durability::flushed,
                       std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// "20250307-142501" for the given moment, in UTC.
std::string utc_stamp(std::chrono::system_clock::time_point moment);

} // namespace dravelo
