// The background writer: what ends up in the file after quick hand-overs, failures and
// the set-aside, when its worker exists, and what finish and the destructor wait for.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "files/background_writer.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::names_in;
using testing::read_text;
using testing::set_aside_copies;
using testing::TempDir;
using testing::write_text;

// Far beyond any real wait: only a broken writer makes a test wait this long.
constexpr auto patience = std::chrono::seconds(20);

// Counts the writes the worker reports, and can hold the worker inside its report
// until let go, so that texts pile up behind a write.
struct Reports {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    bool hold = false;
    std::vector<std::thread::id> threads;

    void report() {
        std::unique_lock lock(mutex);
        ++count;
        threads.push_back(std::this_thread::get_id());
        changed.notify_all();
        changed.wait(lock, [this] { return !hold; });
    }
    bool wait_for(int reports) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, patience, [&] { return count >= reports; });
    }
    void let_go() {
        {
            const std::lock_guard lock(mutex);
            hold = false;
        }
        changed.notify_all();
    }
    int count_now() {
        const std::lock_guard lock(mutex);
        return count;
    }
};

// The threads of this process, as Linux lists them.
std::size_t threads_running() {
    const std::filesystem::directory_iterator tasks("/proc/self/task");
    return static_cast<std::size_t>(std::distance(begin(tasks), end(tasks)));
}

TEST(BackgroundWriter, TheFileHoldsTheLatestTextAndEachWriteIsReportedFromTheWorker) {
    const TempDir dir;
    Reports reports;
    BackgroundWriter writer(DataFile{dir / "practice.json", false}, [&] { reports.report(); });
    EXPECT_EQ(writer.last_result(), std::nullopt) << "nothing written yet";
    for (const char* text : {"{\"first\": 1}", "{\"second\": 22}", ""}) {
        writer.write(text);
        writer.finish();
        EXPECT_EQ(read_text(dir / "practice.json"), text);
        ASSERT_TRUE(writer.last_result().has_value()) << text;
        EXPECT_TRUE(writer.last_result()->written()) << text;
    }
    EXPECT_EQ(reports.count_now(), 3) << "one report a write";
    for (const std::thread::id thread : reports.threads)
        EXPECT_NE(thread, std::this_thread::get_id()) << "reported on the worker";
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"practice.json"});
}

TEST(BackgroundWriter, TextsHandedOverDuringAWriteAreReplacedByTheLatest) {
    const TempDir dir;
    Reports reports;
    reports.hold = true; // the worker stays in the report of the first write
    BackgroundWriter writer(DataFile{dir / "practice.json", false}, [&] { reports.report(); });
    writer.write("text 0");
    ASSERT_TRUE(reports.wait_for(1));
    std::string last;
    for (int n = 1; n <= 50; ++n) {
        // Of growing length, so a text cut short or mixed with another shows.
        last = "text " + std::to_string(n) + std::string(static_cast<std::size_t>(n) * 997, 'x');
        writer.write(last);
    }
    EXPECT_EQ(read_text(dir / "practice.json"), "text 0")
        << "the worker is still in the first report";
    reports.let_go();
    writer.finish();
    EXPECT_EQ(read_text(dir / "practice.json"), last);
    EXPECT_EQ(reports.count_now(), 2) << "the texts that waited were replaced, not written in turn";
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"practice.json"}) << "no temporary left";
}

TEST(BackgroundWriter, ManyQuickHandOversEndWithTheLastWrittenWhole) {
    const TempDir dir;
    BackgroundWriter writer(DataFile{dir / "practice.json", false});
    std::string last;
    for (int n = 0; n < 300; ++n) {
        last =
            std::to_string(n) + std::string(static_cast<std::size_t>(300 - n) * 131, 'a' + n % 26);
        writer.write(last);
    }
    writer.finish();
    EXPECT_EQ(read_text(dir / "practice.json"), last);
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"practice.json"}) << "no temporary left";
}

TEST(BackgroundWriter, AFailedWriteIsReportedAndALaterOneSucceedsOnceTheFolderIsBack) {
    const TempDir dir;
    Reports reports;
    BackgroundWriter writer(DataFile{dir / "gone" / "practice.json", false},
                            [&] { reports.report(); });
    writer.write("refused");
    writer.finish();
    ASSERT_TRUE(writer.last_result().has_value());
    EXPECT_EQ(writer.last_result()->failure, WriteFailure::folder_missing);
    EXPECT_EQ(reports.count_now(), 1) << "a failure is reported like a success";

    std::filesystem::create_directory(dir / "gone");
    writer.write("accepted");
    writer.finish();
    ASSERT_TRUE(writer.last_result().has_value());
    EXPECT_TRUE(writer.last_result()->written());
    EXPECT_EQ(read_text(dir / "gone" / "practice.json"), "accepted");
}

TEST(BackgroundWriter, AnUnloadableOriginalIsSetAsideOnceBeforeTheFirstWrite) {
    const TempDir dir;
    write_text(dir / "practice.json", "{broken");
    BackgroundWriter writer(DataFile{dir / "practice.json", /*set_aside_before_write=*/true});
    EXPECT_EQ(writer.set_aside_as(), std::nullopt);
    for (const char* text : {"{\"one\": 1}", "{\"two\": 2}"}) {
        writer.write(text);
        writer.write(text); // may wait behind the first: either way the set-aside is done once
        writer.finish();
        EXPECT_EQ(read_text(dir / "practice.json"), text);
        EXPECT_EQ(set_aside_copies(dir.path, "practice.json"), std::vector<std::string>{"{broken"})
            << text;
        ASSERT_TRUE(writer.set_aside_as()) << text << ": known after later writes too";
        EXPECT_EQ(read_text(*writer.set_aside_as()), "{broken") << text;
    }
}

TEST(BackgroundWriter, TheDestructorWaitsForTheLatestText) {
    const TempDir dir;
    std::string last;
    {
        BackgroundWriter writer(DataFile{dir / "practice.json", false});
        for (int n = 0; n < 20; ++n) {
            last = std::to_string(n) + std::string(100'000, 'z');
            writer.write(last);
        }
    }
    EXPECT_EQ(read_text(dir / "practice.json"), last);
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"practice.json"});
}

TEST(BackgroundWriter, FinishWaitsForAWriteUnderWay) {
    const TempDir dir;
    Reports reports;
    reports.hold = true;
    BackgroundWriter writer(DataFile{dir / "practice.json", false}, [&] { reports.report(); });
    writer.write("first");
    ASSERT_TRUE(reports.wait_for(1));
    writer.write("second"); // waits behind the held write
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::string seen; // the file when finish returned
    std::thread waiter([&] {
        writer.finish();
        const std::lock_guard lock(mutex);
        finished = true;
        seen = read_text(dir / "practice.json");
        done.notify_all();
    });
    {
        // Still held: the second text cannot have been written, so finish cannot return.
        std::unique_lock lock(mutex);
        EXPECT_FALSE(done.wait_for(lock, std::chrono::milliseconds(50), [&] { return finished; }));
    }
    reports.let_go();
    waiter.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(seen, "second");
    EXPECT_EQ(reports.count_now(), 2);
}

TEST(BackgroundWriter, NoThreadRunsUntilTheFirstText) {
    const TempDir dir;
    const std::size_t before = threads_running();
    BackgroundWriter writer(DataFile{dir / "practice.json", false});
    writer.finish(); // with nothing handed over, nothing to wait for
    EXPECT_EQ(threads_running(), before) << "an idle writer has no worker";
    EXPECT_FALSE(std::filesystem::exists(dir / "practice.json"));
    writer.write("{}");
    writer.finish();
    // At least one: a sanitizer's runtime may start a thread of its own with the first.
    const std::size_t working = threads_running();
    EXPECT_GT(working, before) << "the first text starts the worker";
    writer.write("{ }");
    writer.finish();
    EXPECT_EQ(threads_running(), working) << "and later texts reuse it";
}

} // namespace
} // namespace dravelo
