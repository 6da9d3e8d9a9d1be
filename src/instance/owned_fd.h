// A file descriptor that closes itself.
#pragma once

#include <filesystem>

namespace dravelo {

// Owns an open descriptor. When `remove_on_close` names a file, that file is removed
// just before the descriptor is closed: a lock file or a socket that means nothing
// once its owner lets go.
class OwnedFd {
  public:
    OwnedFd() = default;
    explicit OwnedFd(int fd, std::filesystem::path remove_on_close = {});
    OwnedFd(OwnedFd&& other) noexcept;
    OwnedFd& operator=(OwnedFd&& other) noexcept;
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    ~OwnedFd();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it or removing anything.
    int release();

  private:
    void close();

    int fd_ = -1;
    std::filesystem::path remove_on_close_;
};

} // namespace dravelo
