// File reading and crash-safe replacing on POSIX systems.
#include "files/file_io.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "text/utc_time.h"

namespace dravelo {
namespace {

bool write_all(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opens a new, unused file beside `target`, readable and writable by the user alone.
int create_temporary(const std::filesystem::path& target, std::filesystem::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target;
        temporary += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, private_file_mode);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// A rename lives in the folder's entries: until they reach the disk, a power cut can
// take it back. Some file systems cannot sync a folder and say so; there is nothing
// more to do then.
int sync_folder(const std::filesystem::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = ::fsync(fd) != 0 && errno != EINVAL ? errno : 0;
    ::close(fd);
    return error;
}

WriteResult failed_with(int error) {
    return {write_failure_from_errno(error), std::nullopt};
}

} // namespace

WriteFailure write_failure_from_errno(int error) {
    switch (error) {
    case EACCES:
    case EPERM: return WriteFailure::permission_denied;
    case EROFS: return WriteFailure::read_only_disk;
    case ENOSPC:
    case EDQUOT: return WriteFailure::disk_full;
    case ENOENT:
    case ENOTDIR: return WriteFailure::folder_missing;
    default: return WriteFailure::other;
    }
}

ReadResult read_file_start(const std::filesystem::path& path, std::size_t limit) {
    // Non-blocking, so that a FIFO of that name cannot stall the program in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT ? ReadStatus::missing : ReadStatus::failed, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd); // a directory, a FIFO or a device is no file of ours
        return {ReadStatus::failed, {}};
    }
    ReadResult result{ReadStatus::ok, {}};
    // One allocation for the whole file, read into in place: grown step by step, a file
    // of tens of megabytes would be copied again and again into fresh pages.
    result.bytes.resize(
        std::min(limit, static_cast<std::size_t>(std::max<off_t>(info.st_size, 0))));
    std::size_t filled = 0;
    for (;;) {
        if (filled == result.bytes.size()) {
            // The file may have grown since fstat: read on, in steps, up to the limit.
            if (filled >= limit)
                break;
            result.bytes.resize(std::min(limit, filled + 65536));
        }
        const ssize_t got = ::read(fd, result.bytes.data() + filled, result.bytes.size() - filled);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result = {ReadStatus::failed, {}};
            ::close(fd);
            return result;
        }
        filled += static_cast<std::size_t>(got);
    }
    ::close(fd);
    result.bytes.resize(filled);
    return result;
}

ReadResult read_whole_file(const std::filesystem::path& path) {
    return read_file_start(path, std::numeric_limits<std::size_t>::max());
}

WriteResult write_file_atomically(const std::filesystem::path& target, std::string_view content) {
    std::filesystem::path temporary;
    const int fd = create_temporary(target, temporary);
    if (fd < 0)
        return failed_with(errno);
    // Without the data on disk before the rename, a power cut could leave an empty file.
    int error = 0;
    if (!write_all(fd, content) || ::fdatasync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failed_with(error);
    }
    if (const int folder_error = sync_folder(target.parent_path()))
        return failed_with(folder_error);
    return {};
}

int remove_stale_temporaries(const DataFile& file) {
    if (!file.path)
        return 0;
    const std::string prefix = file.path->filename().string() + ".tmp-";
    int removed = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.path->parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix))
            continue;
        // "<name>.tmp-<pid>-<attempt>": keep what a running process may still rename.
        const std::string rest = name.substr(prefix.size());
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)) {
            std::error_code ignored;
            removed += std::filesystem::remove(entry.path(), ignored) ? 1 : 0;
        }
    }
    return removed;
}

ReadResult read_data_file(DataFile& file) {
    if (!file.path)
        return {ReadStatus::missing, {}};
    ReadResult result = read_whole_file(*file.path);
    if (result.status == ReadStatus::failed)
        file.set_aside_before_write = true;
    return result;
}

WriteResult replace_data_file(DataFile& file, std::string_view content,
                              std::chrono::system_clock::time_point now) {
    if (!file.path)
        return {WriteFailure::no_folder, std::nullopt};
    if (file.set_aside_before_write) {
        // Appended piece by piece: GCC 12 at -O3 sees a false overlap in "literal" + string.
        std::filesystem::path base = *file.path;
        base += ".corrupt-";
        base += utc_stamp(now);
        std::filesystem::path kept = base;
        std::error_code error;
        for (int n = 1; std::filesystem::exists(std::filesystem::symlink_status(kept, error));
             ++n) {
            kept = base;
            kept += "-";
            kept += std::to_string(n);
        }
        const bool renamed = ::rename(file.path->c_str(), kept.c_str()) == 0;
        if (!renamed && errno != ENOENT)
            return failed_with(errno); // never replace what could not be kept
        file.set_aside_before_write = false;
        WriteResult result = write_file_atomically(*file.path, content);
        if (renamed) // not when the original went away meanwhile
            result.set_aside_as = std::move(kept);
        return result;
    }
    return write_file_atomically(*file.path, content);
}

std::string utc_stamp(std::chrono::system_clock::time_point moment) {
    const UtcTime t = utc_time(moment);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02u%02u-%02u%02u%02u", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

} // namespace dravelo
