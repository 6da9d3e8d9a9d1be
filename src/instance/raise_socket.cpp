/*
 * Both ends of the raise exchange run over a Unix stream socket. answer_one_caller accepts one
 * connection, reads one line and writes one answer. ask_to_raise connects, writes the request and
 * reads the reply. Lines are read a byte at a time up to longest_line, and time-outs bound each
 * blocking step.
 */
#include "instance/raise_socket.h"

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include "instance/instance_paths.h"

namespace dravelo {
namespace {

constexpr std::size_t longest_line = 64;
// How long the listener waits for a caller's request and for its answer to be taken.
constexpr std::chrono::seconds caller_patience{1};

// Callers check fits_socket_address first. The path is then shorter than sun_path, and the zeroed
// address keeps a terminating zero after it.
sockaddr_un address_of(const std::filesystem::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socket.c_str(), socket.native().size());
    return address;
}

void set_timeouts(int fd, std::chrono::milliseconds timeout) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    // The duration is split into seconds and microseconds: 1500 ms gives tv_sec 1 and tv_usec
    // 500000.
    const timeval value{.tv_sec = static_cast<time_t>(seconds.count()),
                        .tv_usec = static_cast<suseconds_t>((timeout - seconds).count() * 1000)};
    // On a Unix socket the send time-out also bounds connect().
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &value, sizeof value);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &value, sizeof value);
}

bool send_all(int fd, std::string_view text) {
    while (!text.empty()) {
        // No SIGPIPE when the other side has gone.
        const ssize_t sent = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// One line with its newline, or what arrived before the other side stopped or the
// time-out passed.
std::string receive_line(int fd) {
    std::string line;
    // One byte is read per recv, so nothing past the newline is taken from the socket. The length
    // cap stops a peer that never sends a newline.
    while (line.size() < longest_line && (line.empty() || line.back() != '\n')) {
        char c = 0;
        const ssize_t got = ::recv(fd, &c, 1, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        line += c;
    }
    return line;
}

// "cannot connect to /path: Connection refused", from errno.
std::string failure(const std::string& what, const std::filesystem::path& socket) {
    return what + " " + socket.string() + ": " + std::strerror(errno);
}

std::string too_long(const std::filesystem::path& socket) {
    return "the path " + socket.string() + " is too long for a socket";
}

} // namespace

OwnedFd listen_at(const std::filesystem::path& socket, std::string& problem) {
    if (!fits_socket_address(socket)) {
        problem = too_long(socket);
        return {};
    }
    OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.valid()) {
        problem = failure("cannot make a socket for", socket);
        return {};
    }
    ::unlink(socket.c_str());
    const sockaddr_un address = address_of(socket);
    // With umask 0177 the socket file is created mode 0600, so only this user can connect.
    const mode_t previous = ::umask(0177);
    const int bound = ::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::umask(previous);
    if (bound != 0) {
        problem = failure("cannot listen at", socket);
        return {};
    }
    // The path is handed to the descriptor only after bind succeeds, so a failing listen still
    // removes the file just made.
    OwnedFd listening(fd.release(), socket);
    if (::listen(listening.get(), 8) != 0) {
        problem = failure("cannot listen at", socket);
        return {};
    }
    return listening;
}

void answer_one_caller(int listening, const std::function<bool()>& raise) {
    // The listening socket is non-blocking, so accept4 fails at once if the caller has left. The
    // accepted socket is made without SOCK_NONBLOCK, so the time-outs set next bound its reads and
    // writes.
    const OwnedFd caller(::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC));
    if (!caller.valid())
        return; // the caller gave up before its turn
    set_timeouts(caller.get(), caller_patience);
    // Anything but the exact request, including a line cut short by the time-out, is closed
    // without an answer.
    if (receive_line(caller.get()) != raise_request)
        return;
    send_all(caller.get(), raise() ? raised_answer : refused_answer);
}

AskResult ask_to_raise(const std::filesystem::path& socket, std::chrono::milliseconds timeout) {
    if (!fits_socket_address(socket))
        return {.problem = too_long(socket)};
    const OwnedFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd.valid())
        return {.problem = failure("cannot make a socket for", socket)};
    set_timeouts(fd.get(), timeout);
    const sockaddr_un address = address_of(socket);
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // ENOENT or ECONNREFUSED mean no listener, which claim_instance retries until its patience
        // ends. Any other error ends its attempts.
        const bool nobody = errno == ENOENT || errno == ECONNREFUSED;
        return {.outcome = nobody ? AskOutcome::nobody_listening : AskOutcome::failed,
                .problem = failure("cannot connect to", socket)};
    }
    if (!send_all(fd.get(), raise_request))
        return {.problem = failure("cannot send to", socket)};
    const std::string answer = receive_line(fd.get());
    if (answer == raised_answer)
        return {.outcome = AskOutcome::raised};
    if (answer == refused_answer)
        return {.problem = "it could not bring its window to the front"};
    // An empty or unknown reply, from the time-out or a closed connection, leaves the outcome
    // failed.
    return {.problem = "no answer at " + socket.string() + " in time"};
}

} // namespace dravelo
