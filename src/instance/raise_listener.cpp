/*
 * Runs a thread that sleeps in poll on the listening socket and an eventfd. answer_one_caller
 * answers each incoming connection, and the destructor's write to the eventfd ends the loop so the
 * thread can be joined.
 */
#include "instance/raise_listener.h"

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "instance/raise_socket.h"

namespace dravelo {

RaiseListener::RaiseListener(OwnedFd listening, std::function<bool()> raise)
    : listening_(std::move(listening)), stop_(::eventfd(0, EFD_CLOEXEC)), raise_(std::move(raise)) {
    // Without a way to stop it the thread could not be joined: then nobody answers,
    // and a second start says so.
    if (listening_.valid() && stop_.valid())
        thread_ = std::thread([this] { listen(); });
}

RaiseListener::~RaiseListener() {
    if (!thread_.joinable())
        return;
    const std::uint64_t one = 1;
    while (::write(stop_.get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
}

void RaiseListener::listen() const {
    for (;;) {
        pollfd waiting[] = {{.fd = listening_.get(), .events = POLLIN, .revents = 0},
                            {.fd = stop_.get(), .events = POLLIN, .revents = 0}};
        if (::poll(waiting, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // A stop signal, or an error or hang-up on the listening socket, ends the thread. Starts
        // after that find nobody answering.
        if (waiting[1].revents != 0 || (waiting[0].revents & (POLLERR | POLLHUP | POLLNVAL)))
            return;
        if (waiting[0].revents & POLLIN)
            answer_one_caller(listening_.get(), raise_);
    }
}

} // namespace dravelo
