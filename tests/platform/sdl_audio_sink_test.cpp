// The audio device of speech on SDL's dummy driver, whose thread calls the callback at
// a real device's pace: what the callback takes, what a stop drops, and SDL's audio
// ending with the device.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <numeric>
#include <vector>

#include "platform/sdl_audio_sink.h"

namespace dravelo {
namespace {

// Far beyond any real wait: only a broken sink makes a test wait this long.
constexpr auto patience = std::chrono::seconds(20);
constexpr int rate = 22050;

// The samples the device took, in order, as its callback told them.
struct Taken {
    std::mutex mutex;
    std::condition_variable grew;
    std::vector<std::int16_t> samples;

    SamplesTaken observer() {
        return [this](std::span<const std::int16_t> piece) {
            {
                const std::lock_guard lock(mutex);
                samples.insert(samples.end(), piece.begin(), piece.end());
            }
            grew.notify_all();
        };
    }
    // Waits until the device has taken `count` samples equal to `value`; false when it
    // never did.
    bool wait_for(std::int16_t value, std::ptrdiff_t count = 1) {
        std::unique_lock lock(mutex);
        return grew.wait_for(lock, patience, [&] {
            return std::count(samples.begin(), samples.end(), value) >= count;
        });
    }
    std::vector<std::int16_t> now() {
        const std::lock_guard lock(mutex);
        return samples;
    }
};

class AudioDevice : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    void TearDown() override { SDL_Quit(); }
};

TEST_F(AudioDevice, TheCallbackTakesWhatIsPlayedInOrderAndSDLsAudioEndsWithTheDevice) {
    Taken taken;
    SdlAudioSink sink(taken.observer());
    ASSERT_EQ(sink.open(rate), std::nullopt);
    std::vector<std::int16_t> samples(3 * 1024 + 5);
    std::iota(samples.begin(), samples.end(), std::int16_t{1});
    sink.play(std::span(samples).first(1000)); // pieces as the engine hands them over
    sink.play(std::span(samples).subspan(1000));
    ASSERT_TRUE(taken.wait_for(samples.back()));
    EXPECT_EQ(taken.now(), samples);
    EXPECT_EQ(sink.queued_seconds(), 0);

    sink.close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_EQ(sink.open(rate), std::nullopt) << "opens again";
    sink.play(samples);
    ASSERT_TRUE(taken.wait_for(samples.back()));
}

TEST_F(AudioDevice, AStopDropsWhatTheDeviceHasNotTakenYet) {
    Taken taken;
    SdlAudioSink sink(taken.observer());
    ASSERT_EQ(sink.open(rate), std::nullopt);
    const std::vector<std::int16_t> long_sound(10 * rate, 1);
    sink.play(long_sound);
    EXPECT_GT(sink.queued_seconds(), 9) << "ten seconds queued, a few milliseconds taken";
    sink.stop();
    EXPECT_EQ(sink.queued_seconds(), 0);

    const std::vector<std::int16_t> next(100, 2);
    sink.play(next);
    ASSERT_TRUE(taken.wait_for(2, 100));
    const std::vector<std::int16_t> all = taken.now();
    EXPECT_LT(std::count(all.begin(), all.end(), 1), rate) << "most of the long sound was dropped";
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end())) << "what was left of it came first";
}

} // namespace
} // namespace dravelo
