// Requests replace one another: only the latest is heard, from its start.
#include "speech/speech_player.h"

#include <utility>

namespace dravelo {

SpeechPlayer::SpeechPlayer(std::unique_ptr<SpeechEngine> engine, std::unique_ptr<AudioSink> sink,
                           std::function<void(const SpeechFailure&)> on_failure,
                           double linger_seconds)
    : engine_(std::move(engine)), sink_(std::move(sink)), on_failure_(std::move(on_failure)),
      linger_seconds_(linger_seconds) {}

SpeechPlayer::~SpeechPlayer() {
    {
        const std::lock_guard lock(mutex_);
        // Both flags are set under the mutex so that the worker sees them together: `quitting_`
        // ends its loop, and `interrupted_` makes a synthesis under way stop at its next piece, so
        // the join below does not wait for a whole text.
        quitting_ = true;
        interrupted_ = true;
    }
    // The worker is woken after the lock is released, so it does not wake only to block on the
    // mutex.
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
}

// Under the mutex.
void SpeechPlayer::start_worker() {
    // A worker that has already started is joinable, so checks and requests after the first start
    // no second thread. The caller holds the mutex, so two calls cannot both see it unstarted.
    if (!thread_.joinable())
        thread_ = std::thread([this] { run(); });
}

void SpeechPlayer::check() {
    {
        const std::lock_guard lock(mutex_);
        // Once `problem_` is set it stays set, so every later check and request is dropped for the
        // rest of the run.
        if (problem_ || quitting_)
            return;
        check_pending_ = true;
        start_worker();
    }
    wake_.notify_one();
}

void SpeechPlayer::speak(const SpeechRequest& request) {
    {
        const std::lock_guard lock(mutex_);
        if (problem_ || quitting_)
            return;
        // A request not yet taken by the worker is simply replaced, and `interrupted_` cuts short
        // the one being synthesised, so only the latest is heard.
        pending_ = request;
        interrupted_ = true;
        start_worker();
    }
    wake_.notify_one();
}

void SpeechPlayer::stop() {
    {
        const std::lock_guard lock(mutex_);
        // Until a first check or request there is no worker and no device open, so there is
        // nothing to stop.
        if (problem_ || !thread_.joinable())
            return; // nothing was ever heard
        pending_.reset();
        stop_pending_ = true;
        interrupted_ = true;
    }
    wake_.notify_one();
}

std::optional<SpeechProblem> SpeechPlayer::problem() const {
    const std::lock_guard lock(mutex_);
    return problem_;
}

void SpeechPlayer::run() {
    std::unique_lock lock(mutex_);
    const auto has_work = [this] {
        return pending_ || check_pending_ || stop_pending_ || quitting_;
    };
    for (;;) {
        // While the device is open the worker also wakes at `close_at_`; waking then with no work
        // is what lets the device close.
        if (device_open_)
            wake_.wait_until(lock, close_at_, has_work);
        else
            wake_.wait(lock, has_work);
        if (quitting_)
            break;
        const bool check = std::exchange(check_pending_, false);
        const bool stop = std::exchange(stop_pending_, false);
        const std::optional<SpeechRequest> request = std::exchange(pending_, std::nullopt);
        // `interrupted_` is cleared before the lock is released. A `speak` arriving after this
        // point sets it again and stops the synthesis about to begin.
        interrupted_ = false;
        // Engine and device work runs unlocked so that the GUI thread's calls return at once.
        lock.unlock();
        if (check)
            check_now();
        if (stop && device_open_)
            sink_->stop();
        if (request)
            say(*request);
        else if (!check && !stop)
            close_when_quiet(); // the device's time ran out
        lock.lock();
    }
    lock.unlock();
    if (device_open_) {
        sink_->stop();
        sink_->close();
    }
}

// The engine and the device start with the check or the first request that needs them.
bool SpeechPlayer::ready() {
    if (!engine_started_) {
        if (const std::optional<SpeechFailure> failure = engine_->start()) {
            fail(*failure);
            return false;
        }
        engine_started_ = true;
    }
    if (!device_open_) {
        // The device is opened at the engine's rate, which is known only once the engine has
        // started; a failure of either is not tried again.
        if (const std::optional<SpeechFailure> failure = sink_->open(engine_->sample_rate())) {
            fail(*failure);
            return false;
        }
        device_open_ = true;
    }
    return true;
}

// An open device is in use and works; one opened for the check closes at once, as an
// open device keeps the sound system awake.
void SpeechPlayer::check_now() {
    if (!device_open_ && ready())
        close_device();
}

void SpeechPlayer::say(const SpeechRequest& request) {
    if (!ready())
        return;
    // Whatever is still queued from the previous request is dropped before the new samples go in.
    sink_->stop();
    engine_->synthesize(request.text, request.slow, [this](std::span<const std::int16_t> samples) {
        if (interrupted_)
            return false;
        sink_->play(samples);
        return true;
    });
    // If 2.5 s of samples are still queued and the linger is 10 s, the device closes 12.5 s from
    // now unless another request comes first.
    close_after(sink_->queued_seconds() + linger_seconds_);
}

void SpeechPlayer::close_after(double seconds) {
    close_at_ = Clock::now() +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

void SpeechPlayer::close_when_quiet() {
    // Playback may run behind the estimate made when the last samples were queued.
    if (const double left = sink_->queued_seconds(); left > 0) {
        // The worker waits again for the time left rather than cutting off what is still playing.
        close_after(left);
        return;
    }
    close_device();
}

void SpeechPlayer::close_device() {
    sink_->close();
    device_open_ = false;
}

void SpeechPlayer::fail(const SpeechFailure& failure) {
    {
        const std::lock_guard lock(mutex_);
        problem_ = failure.problem;
        // The mutex is taken here because `fail` runs on the worker with the lock released. The
        // pending request is dropped so that the loop does not try it. `on_failure_` runs after
        // the lock is released.
        pending_.reset();
    }
    on_failure_(failure);
}

} // namespace dravelo
