/*
 * Decides at start-up who runs on a data folder. The lock is tried first, and whoever gets it
 * starts listening on the instance socket. A start that finds the lock held asks the holder over
 * that socket to raise its window. While nobody answers, it retries every retry_pause until
 * `unanswered` runs out.
 */
#include "instance/instance_claim.h"

#include <thread>

#include "instance/instance_lock.h"
#include "instance/instance_paths.h"
#include "instance/raise_socket.h"

namespace dravelo {
namespace {

constexpr std::chrono::milliseconds retry_pause{50};

const char* const no_socket_path = "the data folder's path is too long for a socket, and "
                                   "XDG_RUNTIME_DIR names no folder for one";

InstanceClaim run_here(OwnedFd lock, const InstancePaths& paths) {
    InstanceClaim claim{.outcome = ClaimOutcome::runs_here, .lock = std::move(lock)};
    // Without a socket path the lock is still held and the program runs, but later starts cannot
    // reach it.
    if (paths.socket)
        claim.listening = listen_at(*paths.socket, claim.problem);
    else
        claim.problem = no_socket_path;
    return claim;
}

} // namespace

InstanceClaim claim_instance(const std::filesystem::path& data_dir, const char* runtime_dir,
                             const ClaimPatience& patience) {
    // Two spellings of one folder must find the same socket.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(data_dir, error);
    const InstancePaths paths = choose_instance_paths(error ? data_dir : folder, runtime_dir);
    const auto give_up = std::chrono::steady_clock::now() + patience.unanswered;
    for (;;) {
        LockAttempt lock = try_lock_instance(paths.lock);
        if (lock.state == LockState::acquired)
            return run_here(std::move(lock.file), paths);
        if (lock.state == LockState::unavailable)
            return {.outcome = ClaimOutcome::unguarded, .problem = lock.problem};
        if (!paths.socket)
            return {.outcome = ClaimOutcome::running_unreachable, .problem = no_socket_path};
        AskResult asked = ask_to_raise(*paths.socket, patience.answer);
        if (asked.outcome == AskOutcome::raised)
            return {.outcome = ClaimOutcome::raised_running};
        // nobody_listening means the holder is starting or ending, so the loop tries the lock
        // again. With 3000 ms patience and 50 ms pauses, that is at most about sixty rounds.
        if (asked.outcome == AskOutcome::failed || std::chrono::steady_clock::now() >= give_up)
            return {.outcome = ClaimOutcome::running_unreachable, .problem = asked.problem};
        std::this_thread::sleep_for(retry_pause);
    }
}

} // namespace dravelo
