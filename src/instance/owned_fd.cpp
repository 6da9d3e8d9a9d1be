/*
 * Owns one descriptor and, optionally, a path. A move hands both over and leaves the source at -1.
 * Closing removes the path first, then closes the descriptor.
 */
#include "instance/owned_fd.h"

#include <unistd.h>
#include <utility>

namespace dravelo {

OwnedFd::OwnedFd(int fd, std::filesystem::path remove_on_close)
    : fd_(fd), remove_on_close_(std::move(remove_on_close)) {}

OwnedFd::OwnedFd(OwnedFd&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), remove_on_close_(std::move(other.remove_on_close_)) {}

OwnedFd& OwnedFd::operator=(OwnedFd&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        remove_on_close_ = std::move(other.remove_on_close_);
    }
    return *this;
}

OwnedFd::~OwnedFd() {
    close();
}

int OwnedFd::release() {
    remove_on_close_.clear();
    return std::exchange(fd_, -1);
}

void OwnedFd::close() {
    if (fd_ < 0)
        return;
    // The file goes while the descriptor is still open, so a lock holder drops the name before the
    // lock. try_lock_instance then finds a missing or different file and tries again.
    if (!remove_on_close_.empty())
        ::unlink(remove_on_close_.c_str());
    ::close(fd_);
    fd_ = -1;
}

} // namespace dravelo
