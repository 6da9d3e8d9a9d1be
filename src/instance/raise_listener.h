// The running program's side of a second start: a thread asleep in the kernel until
// a caller connects, so an idle program never wakes for it.
#pragma once

#include <functional>
#include <thread>

#include "instance/owned_fd.h"

namespace dravelo {

class RaiseListener {
  public:
    // Answers callers on `listening` (from listen_at) with what `raise` returns;
    // `raise` runs on the listener's thread.
    RaiseListener(OwnedFd listening, std::function<bool()> raise);
    // Wakes the thread and waits for it; then the socket file is removed.
    ~RaiseListener();
    RaiseListener(const RaiseListener&) = delete;
    RaiseListener& operator=(const RaiseListener&) = delete;

  private:
    void listen() const;

    OwnedFd listening_;
    OwnedFd stop_; // an eventfd, written to end the thread
    std::function<bool()> raise_;
    std::thread thread_;
};

} // namespace dravelo
