// How quickly P is heard, and what the check of speech at start-up costs in memory.
//
// Each run is one process, because the speech engine starts once per process. As in
// the program, the player first checks that speech works (the engine starts, the
// audio device opens and closes again); the first press of P then opens the device,
// the later ones find it open. A press is one headless frame with P held, run with the
// program's own player; the time ends when SDL's audio callback takes the first audible
// sample from the program's queue, which is when the sound system has it to play.
// Prints one JSON document.
//
// Usage: speech_latency PRESSES
#include <algorithm>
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

// When the audio callback first took an audible sample since the last reset.
struct FirstSound {
    std::mutex mutex;
    std::condition_variable heard;
    std::optional<Clock::time_point> at;

    void reset() {
        const std::lock_guard lock(mutex);
        at.reset();
    }
    // On SDL's audio thread.
    void take(std::span<const std::int16_t> samples) {
        if (std::none_of(samples.begin(), samples.end(),
                         [](std::int16_t sample) { return std::abs(sample) > audible; }))
            return;
        {
            const std::lock_guard lock(mutex);
            if (!at)
                at = Clock::now();
        }
        heard.notify_all();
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
    SpeechPlayer player(
        std::make_unique<EspeakEngine>(),
        std::make_unique<SdlAudioSink>(
            [&first](std::span<const std::int16_t> samples) { first.take(samples); }),
        [](const SpeechFailure& failure) {
            std::fprintf(stderr, "speech failed: %s\n", failure.detail.c_str());
            std::exit(1);
        });
    for (int i = 0; i < 3; ++i)
        frames.frame(app, {}, player);

    const long before_kib = resident_kib();
    player.check(); // as the program does once its window shows
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long after_check_kib = resident_kib();

    std::vector<double> milliseconds;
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
    }
    const char* driver = SDL_GetCurrentAudioDriver(); // while the device is open

    std::printf("{\"first_press_ms\": %.3f, \"later_presses_ms\": [", milliseconds[0]);
    for (std::size_t i = 1; i < milliseconds.size(); ++i)
        std::printf("%s%.3f", i > 1 ? ", " : "", milliseconds[i]);
    std::printf(
        "], \"rss_before_kib\": %ld, \"rss_after_check_kib\": %ld, \"audio_driver\": \"%s\"}\n",
        before_kib, after_check_kib, driver != nullptr ? driver : "none");
    return 0;
}
