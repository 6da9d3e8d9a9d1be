// The lock that lets one program at a time work on a data folder.
#pragma once

#include <filesystem>
#include <string>

#include "instance/owned_fd.h"

namespace dravelo {

enum class LockState {
    acquired,        // this process runs on the folder now
    held_by_another, // another process holds it
    unavailable,     // no lock can be had there (a folder that cannot be written)
};

struct LockAttempt {
    LockState state = LockState::unavailable;
    // acquired: held until closed, and then the lock file is removed. The kernel drops
    // the lock when a process dies, so a crash leaves the file but never a held lock.
    OwnedFd file = {};
    std::string problem = {}; // unavailable: why
};

// One try at an exclusive lock on `lock_file` (made owner-only if missing); never waits.
LockAttempt try_lock_instance(const std::filesystem::path& lock_file);

} // namespace dravelo
