// One program per data folder: the lock, the socket a second start calls, and what
// that start is told.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>

#include "instance/instance_claim.h"
#include "instance/instance_lock.h"
#include "instance/raise_listener.h"
#include "instance/raise_socket.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::TempDir;

// A second start that gives up at once when nobody answers.
constexpr ClaimPatience impatient{.unanswered = std::chrono::milliseconds(0),
                                  .answer = std::chrono::milliseconds(10000)};
// One that waits far longer than any holder below takes to start or end.
constexpr ClaimPatience patient{.unanswered = std::chrono::milliseconds(20000),
                                .answer = std::chrono::milliseconds(10000)};

// Yields only the permission bits; a failed stat gives 0, so a missing file can never compare
// equal to 0600.
unsigned mode_of(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

// A forked process that runs on `data_dir` as the program does, answering second
// starts, until it is killed; killed and reaped when this goes, whatever happened.
struct ForkedHolder {
    // -1 means no child is running; both a failed start and kill() leave it there, which is what
    // running() reports.
    pid_t pid = -1;
    int keep_alive = -1; // the child runs while this end of a pipe stays open

    // Two pipes. The child writes 'y' or 'n' to `ready` once it has tried to claim the folder. The
    // parent keeps the write end of `lifeline`, and the child blocks reading the other end. If
    // either pipe cannot be made, pid stays -1.
    explicit ForkedHolder(const std::filesystem::path& data_dir) {
        int ready[2], lifeline[2];
        if (::pipe(ready) != 0 || ::pipe(lifeline) != 0)
            return;
        std::fflush(nullptr); // nothing buffered may be written twice by the child
        pid = ::fork();
        // In the child, its copy of the lifeline write end is closed first. Then only the parent
        // holds that end, and the child's read ends when the parent closes it or dies.
        if (pid == 0) {
            ::close(lifeline[1]);
            // The child claims like a real start, with no runtime folder and no wait for an
            // unanswered socket.
            InstanceClaim claim = claim_instance(data_dir, nullptr, impatient);
            const bool runs = claim.outcome == ClaimOutcome::runs_here && claim.listening.valid();
            // The listener lives as long as the child, which sits in the read below. Its callback
            // reports every raise as done, so a second start against this child is told
            // raised_running.
            const RaiseListener listener(std::move(claim.listening), [] { return true; });
            const char state = runs ? 'y' : 'n';
            char ignored = 0;
            // Runs until killed, or until this test process is gone.
            if (::write(ready[1], &state, 1) == 1 && ::read(lifeline[0], &ignored, 1) < 0)
                ::_exit(1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(lifeline[0]);
        // The parent holds this end open; closing it in kill() is what unblocks a child that was
        // not killed.
        keep_alive = lifeline[1];
        char state = 'n';
        // A fork failure, a child that ends before writing (read returns 0) or an 'n' all kill and
        // reap at once. That leaves pid at -1, so running() is false and the test stops on its
        // ASSERT.
        if (pid < 0 || ::read(ready[0], &state, 1) != 1 || state != 'y')
            kill();
        ::close(ready[0]);
    }
    // Runs even when an ASSERT leaves the test early, so no child outlives the test that made it.
    ~ForkedHolder() { kill(); }
    bool running() const { return pid > 0; }

    // SIGKILL is followed by waitpid, so the child is gone before the next claim is tried.
    // Resetting pid and exchanging keep_alive let kill() run again from the destructor harmlessly.
    void kill() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            pid = -1;
        }
        if (keep_alive >= 0)
            ::close(std::exchange(keep_alive, -1));
    }
};

// While the child lives, the lock file is held by another process and a second start is raised.
// After SIGKILL, the socket file the child left behind must not stop a new claim from running
// here.
TEST(InstanceClaim, AnotherProcessHoldsTheFolderUntilItDiesAndItsSocketLeftBehindBlocksNothing) {
    TempDir dir;
    ForkedHolder holder(dir.path);
    ASSERT_TRUE(holder.running()) << "the forked process does not run on the folder";
    EXPECT_EQ(try_lock_instance(dir / "dravelo.lock").state, LockState::held_by_another);
    EXPECT_EQ(claim_instance(dir.path, nullptr, impatient).outcome, ClaimOutcome::raised_running);

    holder.kill(); // a crash: nothing of it is cleaned up
    // SIGKILL gives the child no chance to remove its socket, so the stale file is present for the
    // claim below.
    ASSERT_TRUE(std::filesystem::exists(dir / "dravelo.socket"));
    InstanceClaim claim = claim_instance(dir.path, nullptr, impatient);
    ASSERT_EQ(claim.outcome, ClaimOutcome::runs_here);
    ASSERT_TRUE(claim.listening.valid()) << claim.problem;
    // The listener must stay alive for the last claim in this test to be answered.
    const RaiseListener listener(std::move(claim.listening), [] { return true; });
    EXPECT_EQ(claim_instance(dir.path, nullptr, impatient).outcome, ClaimOutcome::raised_running);
}

// Each case runs the first program in this process through its own RaiseListener. The callback's
// return value decides what the second start is told.
TEST(InstanceClaim, ASecondStartIsToldWhatTheRunningOneAnswers) {
    struct Case {
        const char* name;
        bool raised;
        ClaimOutcome expected;
        const char* problem;
    } cases[] = {
        {"brought to the front", true, ClaimOutcome::raised_running, ""},
        {"cannot be brought to the front", false, ClaimOutcome::running_unreachable,
         "it could not bring its window to the front"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        InstanceClaim first = claim_instance(dir.path, nullptr, impatient);
        ASSERT_EQ(first.outcome, ClaimOutcome::runs_here) << c.name;
        // Atomic because the listener may call the callback away from the test thread.
        std::atomic<int> requests = 0;
        const RaiseListener listener(std::move(first.listening), [&] {
            ++requests;
            return c.raised;
        });
        const InstanceClaim second = claim_instance(dir.path, nullptr, impatient);
        EXPECT_EQ(second.outcome, c.expected) << c.name;
        EXPECT_EQ(second.problem, c.problem) << c.name;
        // A second start asks exactly once, whatever the answer.
        EXPECT_EQ(requests, 1) << c.name;
        // A start that does not run here keeps neither the lock nor a listening socket.
        EXPECT_FALSE(second.lock.valid() || second.listening.valid()) << c.name;
    }
}

// The inner scope owns the claim; leaving it must release the lock and remove the lock file.
TEST(InstanceClaim, TheFilesAreTheOwnersAloneAndGoWhenTheProgramEnds) {
    TempDir dir;
    {
        InstanceClaim first = claim_instance(dir.path, nullptr, impatient);
        ASSERT_EQ(first.outcome, ClaimOutcome::runs_here);
        // 0600 means read and write for the owner only, for both the lock file and the socket.
        EXPECT_EQ(mode_of(dir / "dravelo.lock"), 0600u);
        EXPECT_EQ(mode_of(dir / "dravelo.socket"), 0600u);
        {
            // This block destroys the listener at once. The socket file is removed while `first`
            // still holds the lock.
            const RaiseListener listener(std::move(first.listening), [] { return true; });
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "dravelo.socket"));
        // The lock still held, nobody answering: a second start must not run.
        const InstanceClaim second = claim_instance(dir.path, nullptr, impatient);
        // With the lock held and no socket, the impatient start (0 ms for an unanswered socket)
        // gives up with running_unreachable rather than running beside the holder.
        EXPECT_EQ(second.outcome, ClaimOutcome::running_unreachable);
        EXPECT_NE(second.problem.find("cannot connect to " + (dir / "dravelo.socket").string()),
                  std::string::npos)
            << second.problem;
    }
    // `first` has gone out of scope here, so the lock file is removed and a fresh claim runs here.
    EXPECT_FALSE(std::filesystem::exists(dir / "dravelo.lock"));
    EXPECT_EQ(claim_instance(dir.path, nullptr, impatient).outcome, ClaimOutcome::runs_here);
}

// The holder is caught mid-change: it holds only the lock. The patient second start, waiting up to
// 20 s, must see how the holder's change ends.
TEST(InstanceClaim, AStartMeetingAHolderThatIsStartingOrEndingWaitsForIt) {
    struct Case {
        const char* name;
        bool holder_ends; // else it starts listening
        ClaimOutcome expected;
    } cases[] = {
        {"starting: the lock comes before the socket", false, ClaimOutcome::raised_running},
        {"ending: the socket goes before the lock", true, ClaimOutcome::runs_here},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Only the lock is taken, as by a program that has not opened its socket yet.
        LockAttempt held = try_lock_instance(dir / "dravelo.lock");
        ASSERT_EQ(held.state, LockState::acquired) << c.name;
        // The claim runs on another thread so that this thread can change the holder after 200 ms.
        std::future<InstanceClaim> second = std::async(
            std::launch::async, [&] { return claim_instance(dir.path, nullptr, patient); });
        // Ample time for the second start to find the lock held and nobody listening.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::optional<RaiseListener> listener;
        std::string problem;
        // Ending: dropping the held lock's descriptor releases the lock, so the waiting start
        // claims the folder and runs here. Starting: a listener appears at the socket path, so the
        // waiting start is raised.
        if (c.holder_ends)
            held.file = OwnedFd();
        else
            listener.emplace(listen_at(dir / "dravelo.socket", problem), [] { return true; });
        // get() blocks until the claim returns. `held` and `listener` are declared earlier in the
        // loop body, so they outlive the claim.
        const InstanceClaim claim = second.get();
        EXPECT_EQ(claim.outcome, c.expected) << c.name << ": " << claim.problem;
    }
}

// A 120-byte folder name makes "<data>/dravelo.socket" too long to lie beside the data, so the
// socket must go in the runtime folder.
TEST(InstanceClaim, ATooLongFolderListensInTheRuntimeFolderAndWithoutOneCannotBeReached) {
    TempDir dir;
    const std::filesystem::path data = dir / std::string(120, 'd');
    const std::filesystem::path runtime = dir / "runtime";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(runtime);

    {
        InstanceClaim first = claim_instance(data, runtime.c_str(), impatient);
        ASSERT_EQ(first.outcome, ClaimOutcome::runs_here);
        const RaiseListener listener(std::move(first.listening), [] { return true; });
        // The same runtime folder gives the same socket name, so the second start finds the first.
        EXPECT_EQ(claim_instance(data, runtime.c_str(), impatient).outcome,
                  ClaimOutcome::raised_running);
        // Without a runtime folder there is no socket path at all, so the held lock cannot be
        // reached.
        EXPECT_EQ(claim_instance(data, nullptr, impatient).outcome,
                  ClaimOutcome::running_unreachable);
    }
    // Destroying the listener removes the socket from the runtime folder too.
    EXPECT_TRUE(std::filesystem::is_empty(runtime)) << "the socket is removed at the end";

    // No runtime folder, so this start runs here but has nothing to listen on; its problem text
    // says why.
    const InstanceClaim first = claim_instance(data, nullptr, impatient);
    EXPECT_EQ(first.outcome, ClaimOutcome::runs_here);
    EXPECT_FALSE(first.listening.valid());
    const InstanceClaim second = claim_instance(data, nullptr, impatient);
    EXPECT_EQ(second.outcome, ClaimOutcome::running_unreachable);
    EXPECT_EQ(second.problem, first.problem) << "both say why there is no socket";
}

// A regular file used as the data folder: no lock can be opened beneath it, so the claim goes
// ahead unguarded and names the lock path in its problem.
TEST(InstanceClaim, AFolderThatTakesNoLockIsUsedUnguarded) {
    TempDir dir;
    testing::write_text(dir / "file", "");
    const InstanceClaim claim = claim_instance(dir / "file", nullptr, impatient);
    EXPECT_EQ(claim.outcome, ClaimOutcome::unguarded);
    EXPECT_NE(claim.problem.find("cannot open " + (dir / "file" / "dravelo.lock").string()),
              std::string::npos)
        << claim.problem;
}

} // namespace
} // namespace dravelo
