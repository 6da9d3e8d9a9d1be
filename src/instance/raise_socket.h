// The exchange between a second start and the program already running on a data
// folder: one line asking it to come to the front, one line answering.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "instance/owned_fd.h"

namespace dravelo {

inline constexpr std::string_view raise_request = "raise\n";
inline constexpr std::string_view raised_answer = "raised\n";
inline constexpr std::string_view refused_answer = "refused\n";

// Listens at `socket`, replacing whatever file is there: only the lock's holder may
// call it, so anything at the path is left from a run that ended. The socket file
// is owner-only (the umask is narrowed for a moment, so call it before other threads
// make files) and removed when the descriptor is closed. Invalid, with `problem`
// filled in, when it cannot listen.
OwnedFd listen_at(const std::filesystem::path& socket, std::string& problem);

// Answers one caller waiting on `listening` (non-blocking, as listen_at makes it):
// a caller asking to raise gets what `raise` returns. Returns at once when nobody
// waits, and within a second when a caller says nothing.
void answer_one_caller(int listening, const std::function<bool()>& raise);

enum class AskOutcome {
    raised,           // the running program brings its window to the front
    nobody_listening, // no socket there, or a file left by a run that ended
    failed,           // someone is there but gives no good answer in time
};

struct AskResult {
    AskOutcome outcome = AskOutcome::failed;
    std::string problem = {}; // not raised: why
};

// Asks whoever listens at `socket` to come to the front, waiting up to `timeout`
// for the connection and again for the answer.
AskResult ask_to_raise(const std::filesystem::path& socket, std::chrono::milliseconds timeout);

} // namespace dravelo
