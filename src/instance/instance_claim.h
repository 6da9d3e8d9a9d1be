// Deciding at start-up whether this process runs on its data folder or hands over
// to the program already running there, which would otherwise lose notes to it.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

#include "instance/owned_fd.h"

namespace dravelo {

enum class ClaimOutcome {
    runs_here,           // this process holds the folder's lock
    unguarded,           // no lock can be had there; the program runs as it always did
    raised_running,      // another process runs on the folder and comes to the front
    running_unreachable, // another process runs on the folder and cannot be reached
};

struct InstanceClaim {
    ClaimOutcome outcome = ClaimOutcome::unguarded;
    OwnedFd lock = {};        // runs_here: held until the program ends
    OwnedFd listening = {};   // runs_here: the socket second starts call at, unless `problem`
    std::string problem = {}; // why there is no lock, no listening socket, or no answer
};

struct ClaimPatience {
    // How long a held lock may go without an answering socket: its holder may be
    // starting (the lock comes first) or ending (the socket goes first).
    std::chrono::milliseconds unanswered{3000};
    // How long one call may wait for the answer: a starting program answers once its
    // window is open.
    std::chrono::milliseconds answer{10000};
};

// Takes the lock of `data_dir`, listening then for later starts; or, when another
// process holds it, asks that one to come to the front. `runtime_dir` is
// $XDG_RUNTIME_DIR (null when unset). Makes the socket with listen_at, so it runs
// before other threads make files.
InstanceClaim claim_instance(const std::filesystem::path& data_dir, const char* runtime_dir,
                             const ClaimPatience& patience = {});

} // namespace dravelo
