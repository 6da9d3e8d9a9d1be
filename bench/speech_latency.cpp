// How quickly P is heard, and what the first use of speech costs in memory.
//
// Each run is one process, because the speech engine starts once per process: its
// first press of P starts the engine and the audio device, the later ones find them
// ready. A press is one headless frame with P held, run with the program's own
// player; the time ends when the first audible sample reaches SDL's audio device.
// Prints one JSON document.
//
// Usage: speech_latency PRESSES
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/factory.h"
#include "data/catalog.h"
#include "platform/sdl_audio_sink.h"
#include "speech/espeak_engine.h"
#include "speech/speech_player.h"
#include "ui/harness.h"

namespace dravelo {
namespace {

using Clock = std::chrono::steady_clock;

// Far above the engine's quiet start, far below its speech.
constexpr int audible = 1000;

// When the first audible sample since the last reset was handed to the device.
struct FirstSound {
    std::mutex mutex;
    std::condition_variable heard;
    std::optional<Clock::time_point> at;

    void reset() {
        const std::lock_guard lock(mutex);
        at.reset();
    }
    Clock::time_point wait() {
        std::unique_lock lock(mutex);
        if (!heard.wait_for(lock, std::chrono::seconds(10), [&] { return at.has_value(); })) {
            std::fprintf(stderr, "nothing audible reached the device\n");
            std::exit(1);
        }
        return *at;
    }
};

// The program's device, noting the moment the first audible sample goes to it.
class TimedSink : public AudioSink {
  public:
    explicit TimedSink(FirstSound& first) : first_(first) {}
    std::optional<SpeechFailure> open(int sample_rate) override {
        return device_.open(sample_rate);
    }
    void play(std::span<const std::int16_t> samples) override {
        device_.play(samples);
        for (const std::int16_t sample : samples)
            if (std::abs(sample) > audible) {
                {
                    const std::lock_guard lock(first_.mutex);
                    if (!first_.at)
                        first_.at = Clock::now();
                }
                first_.heard.notify_all();
                break;
            }
    }
    void stop() override { device_.stop(); }
    double queued_seconds() const override { return device_.queued_seconds(); }
    void close() override { device_.close(); }

  private:
    SdlAudioSink device_;
    FirstSound& first_;
};

long resident_kib() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

} // namespace
} // namespace dravelo

int main(int argc, char** argv) {
    using namespace dravelo;
    const long presses = argc == 2 ? std::strtol(argv[1], nullptr, 10) : -1;
    if (presses < 1) {
        std::fprintf(stderr, "usage: speech_latency PRESSES\n");
        return 2;
    }
    dravelo::testing::Harness frames;
    DraveloApp app = create_app(load_embedded_catalog(), std::nullopt);
    FirstSound first;
    SpeechPlayer player(std::make_unique<EspeakEngine>(), std::make_unique<TimedSink>(first),
                        [](const SpeechFailure& failure) {
                            std::fprintf(stderr, "speech failed: %s\n", failure.detail.c_str());
                            std::exit(1);
                        });
    for (int i = 0; i < 3; ++i)
        frames.frame(app, {}, player);

    const long before_kib = resident_kib();
    std::vector<double> milliseconds;
    long after_first_kib = 0;
    for (long press = 0; press < presses; ++press) {
        app.settings.index = static_cast<std::size_t>(press) % app.filtered.size();
        FrameInput input;
        input.keys.p = true;
        first.reset();
        const Clock::time_point pressed = Clock::now();
        frames.frame(app, input, player);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(first.wait() - pressed).count());
        // Heard to its end, as a listener would, before the next press.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        if (press == 0)
            after_first_kib = resident_kib();
    }

    std::printf("{\"first_press_ms\": %.3f, \"later_presses_ms\": [", milliseconds[0]);
    for (std::size_t i = 1; i < milliseconds.size(); ++i)
        std::printf("%s%.3f", i > 1 ? ", " : "", milliseconds[i]);
    std::printf(
        "], \"rss_before_kib\": %ld, \"rss_after_first_use_kib\": %ld, \"audio_driver\": \"%s\"}\n",
        before_kib, after_first_kib, SDL_GetCurrentAudioDriver());
    return 0;
}
