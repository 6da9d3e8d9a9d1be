// Where a running program can be found by another start with the same data folder.
#pragma once

#include <filesystem>
#include <optional>

namespace dravelo {

struct InstancePaths {
    std::filesystem::path lock;                  // whoever holds its lock runs on this folder
    std::optional<std::filesystem::path> socket; // where that one listens; none if no path fits
};

// The lock lies in the data folder. So does the socket when its path fits a socket
// address; else it lies in `runtime_dir` ($XDG_RUNTIME_DIR, null when unset), named
// after the data folder so that programs on other folders keep apart.
InstancePaths choose_instance_paths(const std::filesystem::path& data_dir, const char* runtime_dir);

// Whether `path` fits into a Unix socket address.
bool fits_socket_address(const std::filesystem::path& path);

} // namespace dravelo
