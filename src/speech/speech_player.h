// The speech worker: the GUI thread hands it requests and reads its state; the
// engine and the audio device are started, used and closed on a thread of its own,
// which the check or the first request starts and which sleeps on a condition while
// there is nothing to do.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "speech/audio_sink.h"
#include "speech/speech_engine.h"
#include "speech/speech_output.h"

namespace dravelo {

// How long the device stays open after the last sound was heard, so that the next
// request is heard at once; then it closes, and an idle program no longer wakes for it.
inline constexpr double device_linger_seconds = 10;

class SpeechPlayer : public SpeechOutput {
  public:
    // `on_failure` runs once, on the worker, when speech turns out not to work.
    SpeechPlayer(std::unique_ptr<SpeechEngine> engine, std::unique_ptr<AudioSink> sink,
                 std::function<void(const SpeechFailure&)> on_failure,
                 double linger_seconds = device_linger_seconds);
    // Stops what is being heard, closes the device and waits for the worker.
    ~SpeechPlayer() override;
    SpeechPlayer(const SpeechPlayer&) = delete;
    SpeechPlayer& operator=(const SpeechPlayer&) = delete;

    // Starts the engine and opens and closes the audio device on the worker, so that
    // a failure is known before anything is asked to be heard; returns at once.
    void check();
    void speak(const SpeechRequest& request) override;
    void stop() override;
    std::optional<SpeechProblem> problem() const override;

  private:
    using Clock = std::chrono::steady_clock;

    void start_worker();
    void run();
    bool ready();
    void check_now();
    void close_device();
    void say(const SpeechRequest& request);
    void close_after(double seconds);
    void close_when_quiet();
    void fail(const SpeechFailure& failure);

    std::unique_ptr<SpeechEngine> engine_;
    std::unique_ptr<AudioSink> sink_;
    std::function<void(const SpeechFailure&)> on_failure_;
    const double linger_seconds_;

    // Shared with the worker, under the mutex.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<SpeechRequest> pending_;
    bool check_pending_ = false;
    bool stop_pending_ = false;
    std::optional<SpeechProblem> problem_;
    bool quitting_ = false;
    // Set with every new request and stop, so that the synthesis under way stops at its
    // next piece.
    std::atomic<bool> interrupted_{false};

    // The worker's own.
    bool engine_started_ = false;
    bool device_open_ = false;
    Clock::time_point close_at_;

    std::thread thread_; // started by the check or the first request
};

} // namespace dravelo
