// The speech worker's rules with a fake engine and a fake device: what starts when,
// which request is heard, what a failure leaves, when the device closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "speech/speech_player.h"

namespace dravelo {
namespace {

// Far beyond any real wait: only a broken player makes a test wait this long.
constexpr auto patience = std::chrono::seconds(20);
// The rate FakeEngine reports; the player opens FakeDevice at the engine's rate, so every expected
// "open 16000" shows that rate was passed on.
constexpr int fake_rate = 16000;

// What the fakes did, in order, as short entries: "start", "open 16000", "stop",
// "play u1" (the first piece of the text beginning with u), "close".
struct Record {
    // Guards every field below: the fakes and the failure callback write from the player's worker
    // thread while the test thread waits and reads.
    std::mutex mutex;
    // Notified after each added event, each let_go and each reported failure, so every waiter
    // wakes to recheck its own predicate.
    std::condition_variable changed;
    std::vector<std::string> events;
    std::vector<std::string> synthesised; // texts, with " (slow)" when slow
    std::vector<SpeechFailure> failures;  // as the player told them
    std::optional<SpeechFailure> engine_failure, device_failure;
    // Set before a player is made, it blocks FakeEngine after the first piece of a text, so a test
    // can send stops or further requests while that text is being heard.
    bool hold_second_piece = false; // the engine waits before its second piece until let go

    // Appends under the lock, then wakes all waiters; wait_for searches the whole list, so an
    // event added before a wait began is still found.
    void add(std::string event) {
        {
            const std::lock_guard lock(mutex);
            events.push_back(std::move(event));
        }
        changed.notify_all();
    }
    // Releases an engine blocked in synthesize on `changed`; the piece it then offers may be
    // refused if a newer request or a stop has come in meanwhile.
    void let_go() {
        {
            const std::lock_guard lock(mutex);
            hold_second_piece = false;
        }
        changed.notify_all();
    }
    // Waits until `event` has happened; false when it never did.
    bool wait_for(const std::string& event) {
        std::unique_lock lock(mutex);
        // The predicate's last value is returned, so false means the event never appeared within
        // `patience`; an event anywhere in the list counts, not only the newest.
        return changed.wait_for(lock, patience, [&] {
            return std::find(events.begin(), events.end(), event) != events.end();
        });
    }
    bool wait_for_failure() {
        // Wakes on the first failure the player reports through the callback set up in
        // make_player.
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, patience, [&] { return !failures.empty(); });
    }
    // A copy, so the test compares a fixed list while the worker may still be appending.
    std::vector<std::string> events_now() {
        const std::lock_guard lock(mutex);
        return events;
    }
};

// Two pieces per text, each two samples: the text's first letter and the piece's number.
class FakeEngine : public SpeechEngine {
  public:
    explicit FakeEngine(Record& record) : record_(record) {}
    // Records "start" and returns whatever failure the test set up; nullopt means the engine
    // started.
    std::optional<SpeechFailure> start() override {
        record_.add("start");
        return record_.engine_failure;
    }
    int sample_rate() const override { return fake_rate; }
    void synthesize(std::string_view text, bool slow, const SampleSink& take) override {
        {
            const std::lock_guard lock(record_.mutex);
            // Recorded under the lock, since synthesize runs on the player's thread; "uno" asked
            // slowly becomes "uno (slow)".
            record_.synthesised.push_back(std::string(text) + (slow ? " (slow)" : ""));
        }
        // Each piece is two samples, the text's first byte and the piece number: "uno" gives {'u',
        // 1} then {'u', 2}, which FakeDevice records as "play u1" and "play u2". take's answer
        // says whether to go on.
        const auto piece = [&](std::int16_t number) {
            const std::int16_t samples[] = {static_cast<std::int16_t>(text.front()), number};
            return take(samples);
        };
        // When the player refuses the first piece, no second piece is made.
        if (!piece(1))
            return;
        {
            std::unique_lock lock(record_.mutex);
            // The first piece has already been handed over by now; the second waits here until
            // let_go clears the hold.
            record_.changed.wait(lock, [&] { return !record_.hold_second_piece; });
        }
        piece(2);
    }

  private:
    Record& record_;
};

class FakeDevice : public AudioSink {
  public:
    explicit FakeDevice(Record& record) : record_(record) {}
    // Records the rate asked for and returns the test's device failure, nullopt meaning the device
    // opened.
    std::optional<SpeechFailure> open(int sample_rate) override {
        record_.add("open " + std::to_string(sample_rate));
        return record_.device_failure;
    }
    // Needs at least two samples; FakeEngine's pieces always have exactly two.
    void play(std::span<const std::int16_t> samples) override {
        record_.add(std::string("play ") + static_cast<char>(samples[0]) +
                    std::to_string(samples[1]));
    }
    void stop() override { record_.add("stop"); }
    double queued_seconds() const override { return 0; } // heard as soon as played
    void close() override { record_.add("close"); }

  private:
    Record& record_;
};

class Player : public ::testing::Test {
  protected:
    Record record;

    // The large default linger keeps a device opened for speech open through a test, so its close
    // comes from destroying the player; a linger of 0 lets it close once quiet. The callback
    // records each failure under the lock and wakes wait_for_failure.
    std::unique_ptr<SpeechPlayer> make_player(double linger_seconds = 1000) {
        return std::make_unique<SpeechPlayer>(
            std::make_unique<FakeEngine>(record), std::make_unique<FakeDevice>(record),
            [this](const SpeechFailure& failure) {
                {
                    const std::lock_guard lock(record.mutex);
                    record.failures.push_back(failure);
                }
                record.changed.notify_all();
            },
            linger_seconds);
    }
};

TEST_F(Player, StartsNothingUntilTheFirstRequestThenEngineBeforeDevice) {
    // Built and destroyed without a call: no event at all.
    make_player().reset();
    EXPECT_TRUE(record.events_now().empty()) << "a player never asked starts nothing";

    auto player = make_player();
    player->speak({"uno", true});
    ASSERT_TRUE(record.wait_for("play u2"));
    player.reset(); // stops and closes what it opened
    // The player stops the device before a request's first piece, and on destruction stops and
    // closes it.
    EXPECT_EQ(record.events_now(),
              (std::vector<std::string>{"start", "open 16000", "stop", "play u1", "play u2", "stop",
                                        "close"}));
    // The slow flag of the request reaches the engine.
    EXPECT_EQ(record.synthesised, std::vector<std::string>{"uno (slow)"});
    EXPECT_TRUE(record.failures.empty());
}

TEST_F(Player, ANewRequestCutsTheOneBeingHeard) {
    record.hold_second_piece = true;
    auto player = make_player();
    player->speak({"uno"});
    // The engine now blocks before "uno"'s second piece.
    ASSERT_TRUE(record.wait_for("play u1"));
    player->speak({"dos"});
    record.let_go();
    ASSERT_TRUE(record.wait_for("play d2"));
    // "play u2" never comes: the piece offered after let_go is refused, because the newer request
    // has arrived.
    EXPECT_EQ(record.events_now(),
              (std::vector<std::string>{"start", "open 16000", "stop", "play u1", "stop", "play d1",
                                        "play d2"}));
}

TEST_F(Player, OfRequestsThatPileUpOnlyTheLatestIsHeard) {
    record.hold_second_piece = true;
    auto player = make_player();
    player->speak({"uno"});
    ASSERT_TRUE(record.wait_for("play u1"));
    player->speak({"dos"});
    // Both arrive while "uno" is held; "dos" is replaced by "tres" before it is ever synthesised.
    player->speak({"tres", true});
    record.let_go();
    ASSERT_TRUE(record.wait_for("play t2"));
    player.reset();
    EXPECT_EQ(record.synthesised, (std::vector<std::string>{"uno", "tres (slow)"}));
    const std::vector<std::string> events = record.events_now();
    EXPECT_EQ(std::count(events.begin(), events.end(), "play d1"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "play u2"), 0);
}

TEST_F(Player, ACheckStartsTheEngineAndClosesTheDeviceItOpened) {
    auto player = make_player();
    // Starts the engine and opens the device, then closes it, with no stop since nothing was
    // played.
    player->check();
    ASSERT_TRUE(record.wait_for("close"));
    EXPECT_EQ(record.events_now(), (std::vector<std::string>{"start", "open 16000", "close"}));
    EXPECT_EQ(player->problem(), std::nullopt);

    player->speak({"uno"}); // finds the engine started
    ASSERT_TRUE(record.wait_for("play u2"));
    // No second "start": a check leaves the engine started; the device is opened again for the
    // request.
    EXPECT_EQ(record.events_now(),
              (std::vector<std::string>{"start", "open 16000", "close", "open 16000", "stop",
                                        "play u1", "play u2"}));
    EXPECT_TRUE(record.failures.empty());
}

TEST_F(Player, AFailureIsToldOnceWhetherACheckOrARequestFindsItAndLeavesSpeechOff) {
    struct Case {
        const char* name;
        bool checked; // found by the check, else by the first request
        bool engine_fails;
        SpeechProblem problem;
        std::vector<std::string> events;
    } cases[] = {
        {"engine, request", false, true, SpeechProblem::voice_missing, {"start"}},
        {"device, request", false, false, SpeechProblem::no_audio_device, {"start", "open 16000"}},
        {"engine, check", true, true, SpeechProblem::voice_missing, {"start"}},
        {"device, check", true, false, SpeechProblem::no_audio_device, {"start", "open 16000"}},
    };
    for (const Case& c : cases) {
        // The same Record serves every case, so what the last case left is cleared; synthesised is
        // never filled when the player works as expected, which the last check confirms.
        record.events.clear();
        record.failures.clear();
        const SpeechFailure failure{c.problem, "details"};
        // Exactly one fake fails per case: the engine's failure stops everything before the device
        // is opened, so its events end at "start".
        record.engine_failure = c.engine_fails ? std::optional(failure) : std::nullopt;
        record.device_failure = c.engine_fails ? std::nullopt : std::optional(failure);

        auto player = make_player();
        EXPECT_EQ(player->problem(), std::nullopt)
            << c.name << ": nothing known before it is tried";
        if (c.checked)
            player->check();
        else
            player->speak({"uno"});
        ASSERT_TRUE(record.wait_for_failure()) << c.name;
        EXPECT_EQ(player->problem(), c.problem) << c.name;
        player->check(); // taken by nobody, as are the rest
        player->speak({"dos"});
        player->stop();
        player.reset();
        // The calls after the failure add no event: speech stays off.
        EXPECT_EQ(record.events_now(), c.events) << c.name;
        // Only the first failure is reported, however many calls come after it.
        ASSERT_EQ(record.failures.size(), 1u) << c.name;
        EXPECT_EQ(record.failures[0].detail, "details") << c.name;
        EXPECT_TRUE(record.synthesised.empty()) << c.name;
    }
}

TEST_F(Player, StopCutsWhatIsHeardAndTheNextRequestIsHeardWhole) {
    // Stopping a player that has heard nothing starts neither engine nor device.
    make_player()->stop();
    EXPECT_TRUE(record.events_now().empty()) << "a stop before anything was heard starts nothing";

    record.hold_second_piece = true;
    auto player = make_player();
    player->speak({"uno"});
    ASSERT_TRUE(record.wait_for("play u1"));
    player->stop();
    record.let_go();
    player->speak({"dos"});
    ASSERT_TRUE(record.wait_for("play d2"));
    player.reset();
    // The stop and the request may reach the worker together or apart: the same events.
    EXPECT_EQ(record.events_now(),
              (std::vector<std::string>{"start", "open 16000", "stop", "play u1", "stop", "stop",
                                        "play d1", "play d2", "stop", "close"}));
}

TEST_F(Player, TheDeviceClosesOnceQuietAndOpensForTheNextRequest) {
    // Linger 0: the device closes once "uno" has been heard.
    auto player = make_player(0);
    player->speak({"uno"});
    ASSERT_TRUE(record.wait_for("close"));
    player->speak({"dos"});
    ASSERT_TRUE(record.wait_for("play d2"));
    // The second close may or may not have come yet; everything before it has.
    std::vector<std::string> events = record.events_now();
    // Only the first ten events are compared, because a trailing "close" may or may not have come
    // yet.
    EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 10),
              (std::vector<std::string>{"start", "open 16000", "stop", "play u1", "play u2",
                                        "close", "open 16000", "stop", "play d1", "play d2"}));
    EXPECT_EQ(std::count(events.begin(), events.end(), "start"), 1) << "the engine starts once";
}

} // namespace
} // namespace dravelo
