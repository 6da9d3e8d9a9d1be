// Whole-file reading, and replacing a file so that a crash never leaves it half written.
#pragma once

#include <chrono>
#include <cstddef>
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

// At most `limit` bytes of the regular file at `path`: a longer file's first `limit`
// bytes, so that a caller asking one byte more than it accepts tells a file too long
// without reading it whole. Anything but a regular file fails.
ReadResult read_file_start(const std::filesystem::path& path, std::size_t limit);

ReadResult read_whole_file(const std::filesystem::path& path);

// Why a write failed, in terms the user can act on.
enum class WriteFailure {
    no_folder,
    permission_denied,
    read_only_disk,
    disk_full,
    folder_missing,
    other
};

struct WriteResult {
    std::optional<WriteFailure> failure; // none: the file was written
    // Where this write kept an unloadable original before replacing it.
    std::optional<std::filesystem::path> set_aside_as;
    bool written() const { return !failure; }
};

// The failure an errno value stands for.
WriteFailure write_failure_from_errno(int error);

// The mode of every file the program writes: its files hold what the user typed.
inline constexpr unsigned private_file_mode = 0600;

// Writes a temporary file beside `target`, private to the user, syncs it, renames it
// over `target` and syncs the folder: readers see either the old or the new content,
// never a mix, whenever the process dies, and after a power cut the file holds the
// new content or the old, never an empty one, and never loses the rename.
WriteResult write_file_atomically(const std::filesystem::path& target, std::string_view content);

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
WriteResult
replace_data_file(DataFile& file, std::string_view content,
                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

// "20250307-142501" for the given moment, in UTC.
std::string utc_stamp(std::chrono::system_clock::time_point moment);

} // namespace dravelo
