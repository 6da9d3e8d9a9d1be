#include "instance/instance_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace dravelo {
namespace {

std::string reason(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

} // namespace

LockAttempt try_lock_instance(const std::filesystem::path& lock_file) {
    for (;;) {
        OwnedFd file(::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
        if (!file.valid())
            return {.problem = reason("cannot open", lock_file)};
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return {.state = LockState::held_by_another};
            return {.problem = reason("cannot lock", lock_file)};
        }
        // A holder that was ending may have removed the file after it was opened here:
        // a lock on a removed file keeps nobody out, so the one now at the path is taken.
        struct stat locked {
        }, named{};
        if (::fstat(file.get(), &locked) != 0)
            return {.problem = reason("cannot examine", lock_file)};
        if (::stat(lock_file.c_str(), &named) == 0) {
            if (named.st_dev == locked.st_dev && named.st_ino == locked.st_ino)
                return {.state = LockState::acquired, .file = OwnedFd(file.release(), lock_file)};
        } else if (errno != ENOENT) {
            return {.problem = reason("cannot examine", lock_file)};
        }
    }
}

} // namespace dravelo
