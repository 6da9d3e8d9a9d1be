#include "instance/instance_paths.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/un.h>

namespace dravelo {
namespace {

// FNV-1a: the same name for the same folder in every build, unlike std::hash.
std::string folder_digest(const std::filesystem::path& folder) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : folder.native()) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// "/a/b/" and "/a/./b" name the folder "/a/b" does.
std::filesystem::path normal_folder(const std::filesystem::path& folder) {
    std::filesystem::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path())
        normal = normal.parent_path();
    return normal;
}

} // namespace

bool fits_socket_address(const std::filesystem::path& path) {
    return !path.empty() && path.native().size() < sizeof(sockaddr_un::sun_path);
}

InstancePaths choose_instance_paths(const std::filesystem::path& data_dir,
                                    const char* runtime_dir) {
    InstancePaths paths{.lock = data_dir / "dravelo.lock", .socket = std::nullopt};
    if (const std::filesystem::path beside = data_dir / "dravelo.socket";
        fits_socket_address(beside)) {
        paths.socket = beside;
    } else if (runtime_dir != nullptr && runtime_dir[0] == '/') {
        // Only an absolute value counts, as the XDG rules say.
        const std::filesystem::path elsewhere =
            std::filesystem::path(runtime_dir) /
            ("dravelo-" + folder_digest(normal_folder(data_dir)) + ".socket");
        if (fits_socket_address(elsewhere))
            paths.socket = elsewhere;
    }
    return paths;
}

} // namespace dravelo
