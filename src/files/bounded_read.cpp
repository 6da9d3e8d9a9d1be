// A bounded read of a regular file.
#include "files/bounded_read.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravelo {

ReadResult read_file_start(const std::filesystem::path& path, std::size_t limit) {
    // Non-blocking, so that a FIFO cannot stall the program in open().
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT ? ReadStatus::missing : ReadStatus::failed, {}};
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {ReadStatus::failed, {}};
    }
    ReadResult result{ReadStatus::ok, {}};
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

} // namespace dravelo
