// Reading whole files, replacing them atomically and keeping unloadable originals.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files/file_io.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::names_in;
using testing::read_text;
using testing::TempDir;
using testing::write_text;

// A fixed instant with whole seconds, so utc_stamp yields the same suffix in every set-aside name
// below and the expected paths can be written out in full.
const auto moment = std::chrono::sys_days{std::chrono::year{2025} / 3 / 7} +
                    std::chrono::hours{14} + std::chrono::minutes{25} + std::chrono::seconds{1};

// read_whole_file reports missing only for a path that does not exist; a directory or a FIFO is
// failed. The FIFO case must return at once, since no writer ever opens it here.
TEST(FileIo, ReadTellsMissingFromUnreadable) {
    TempDir dir;
    // The length argument keeps the embedded NUL. Without it the string would end at "x", and the
    // check below needs the bytes back whole.
    write_text(dir / "a.txt", std::string("x\0y", 3));
    std::filesystem::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);

    const ReadResult ok = read_whole_file(dir / "a.txt");
    EXPECT_EQ(ok.status, ReadStatus::ok);
    EXPECT_EQ(ok.bytes, std::string("x\0y", 3));
    EXPECT_EQ(read_whole_file(dir / "none.txt").status, ReadStatus::missing);
    EXPECT_EQ(read_whole_file(dir / "folder").status, ReadStatus::failed);
    EXPECT_EQ(read_whole_file(dir / "fifo").status, ReadStatus::failed)
        << "and without waiting for a writer";
}

// The old file is longer and 0644. Afterwards the content is exactly "new" with none of the old
// tail, no temporary is left beside it, and the mode is 0600.
TEST(FileIo, AtomicWriteReplacesContentAndLeavesNoTemporary) {
    TempDir dir;
    write_text(dir / "f.json", "old content that is longer");
    ::chmod((dir / "f.json").c_str(), 0644);

    ASSERT_TRUE(write_file_atomically(dir / "f.json", "new").written());
    EXPECT_EQ(read_text(dir / "f.json"), "new");
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"f.json"});
    struct stat info {};
    ::stat((dir / "f.json").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "private to the user, whatever it was";
}

// A missing parent maps to folder_missing, and the writer must not create the folder itself.
TEST(FileIo, AtomicWriteFailsWithoutItsDirectory) {
    TempDir dir;
    EXPECT_EQ(write_file_atomically(dir / "gone" / "f.json", "new").failure,
              WriteFailure::folder_missing);
    EXPECT_FALSE(std::filesystem::exists(dir / "gone"));
}

TEST(FileIo, AtomicWriteFailsWhenTargetIsADirectory) {
    TempDir dir;
    std::filesystem::create_directory(dir / "f.json");
    // A directory in the target's place has no named failure, so it reports other; the listing
    // below shows the temporary written beside it was removed.
    EXPECT_EQ(write_file_atomically(dir / "f.json", "new").failure, WriteFailure::other);
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"f.json"}) << "its temporary is gone";
}

// Several errno values share one failure: both permission errors, both out-of-space errors and
// both path errors. Anything else, even EISDIR, is other.
TEST(FileIo, WriteFailuresAreNamedFromTheSystemError) {
    const struct {
        int error;
        WriteFailure failure;
    } cases[] = {
        {EACCES, WriteFailure::permission_denied},
        {EPERM, WriteFailure::permission_denied},
        {EROFS, WriteFailure::read_only_disk},
        {ENOSPC, WriteFailure::disk_full},
        {EDQUOT, WriteFailure::disk_full},
        {ENOENT, WriteFailure::folder_missing},
        {ENOTDIR, WriteFailure::folder_missing},
        {EIO, WriteFailure::other},
        {EISDIR, WriteFailure::other},
    };
    for (const auto& c : cases)
        EXPECT_EQ(write_failure_from_errno(c.error), c.failure) << c.error;
}

TEST(FileIo, UnloadableOriginalIsKeptBeforeTheFirstWriteOnly) {
    TempDir dir;
    write_text(dir / "comments.json", "{broken");
    // The flag marks a file whose content could not be loaded, so it is kept before the first
    // replacement overwrites it.
    DataFile file{dir / "comments.json", /*set_aside_before_write=*/true};

    const WriteResult first = replace_data_file(file, "first", moment);
    ASSERT_TRUE(first.written());
    // The kept copy is named after the file plus .corrupt- and the utc_stamp of the moment passed
    // in, and its path is returned.
    EXPECT_EQ(first.set_aside_as, dir / "comments.json.corrupt-20250307-142501")
        << "told, for the screen";
    // replace_data_file clears the flag through its non-const reference, which is why the second
    // write sets nothing aside.
    EXPECT_FALSE(file.set_aside_before_write);
    EXPECT_EQ(read_text(dir / "comments.json.corrupt-20250307-142501"), "{broken");
    const WriteResult second = replace_data_file(file, "second", moment);
    ASSERT_TRUE(second.written());
    EXPECT_EQ(second.set_aside_as, std::nullopt);
    EXPECT_EQ(read_text(dir / "comments.json"), "second");
    EXPECT_EQ(names_in(dir.path),
              (std::vector<std::string>{"comments.json", "comments.json.corrupt-20250307-142501"}));
}

TEST(FileIo, SetAsideNeverOverwritesAnEarlierKeptFile) {
    TempDir dir;
    write_text(dir / "s.json", "second bad");
    write_text(dir / "s.json.corrupt-20250307-142501", "first bad");
    DataFile file{dir / "s.json", true};

    // The stamped name is already taken, so -1 is appended instead of overwriting the earlier kept
    // file.
    EXPECT_EQ(replace_data_file(file, "good", moment).set_aside_as,
              dir / "s.json.corrupt-20250307-142501-1");
    EXPECT_EQ(read_text(dir / "s.json"), "good");
    EXPECT_EQ(read_text(dir / "s.json.corrupt-20250307-142501"), "first bad");
    EXPECT_EQ(read_text(dir / "s.json.corrupt-20250307-142501-1"), "second bad");
}

// The link is replaced by a regular file holding the new content; the file it pointed to in
// another folder stays as it was.
TEST(FileIo, ReplacingASymlinkReplacesTheLinkNotItsTarget) {
    TempDir dir;
    TempDir elsewhere;
    write_text(elsewhere / "target.json", "not ours");
    std::filesystem::create_symlink(elsewhere / "target.json", dir / "settings.json");
    DataFile file{dir / "settings.json", false};

    ASSERT_TRUE(replace_data_file(file, "ours", moment).written());
    EXPECT_EQ(read_text(elsewhere / "target.json"), "not ours");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "settings.json"));
    EXPECT_EQ(read_text(dir / "settings.json"), "ours");
}

TEST(FileIo, StaleTemporariesOfCrashedWritesAreRemoved) {
    TempDir dir;
    // A process that has ended: the child of a fork that exited at once.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string gone = std::to_string(ended), alive = std::to_string(::getpid());
    for (const std::string& name :
         {"comments.json.tmp-" + gone + "-0", "comments.json.tmp-" + gone + "-3",
          "comments.json.tmp-" + alive + "-0", "settings.json.tmp-" + gone + "-0",
          std::string("comments.json.corrupt-20250307-142501")})
        write_text(dir / name, "x");
    const DataFile file{dir / "comments.json", false};
    EXPECT_EQ(remove_stale_temporaries(file), 2);
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"comments.json.corrupt-20250307-142501",
                                                            "comments.json.tmp-" + alive + "-0",
                                                            "settings.json.tmp-" + gone + "-0"}))
        << "a running writer's file and other files are kept";
    EXPECT_EQ(remove_stale_temporaries(DataFile{}), 0);
}

TEST(FileIo, NoLocationMeansNothingIsReadOrWritten) {
    DataFile file;
    EXPECT_EQ(read_data_file(file).status, ReadStatus::missing);
    // Without a location a read reports missing rather than failed, and a write reports no_folder
    // without touching any disk.
    EXPECT_EQ(replace_data_file(file, "x", moment).failure, WriteFailure::no_folder);
}

TEST(FileIo, UtcStamp) {
    EXPECT_EQ(utc_stamp(moment), "20250307-142501");
    // The stamp is year, month and day, a hyphen, then hour, minute and second, each zero-padded;
    // a default time_point is the Unix epoch.
    EXPECT_EQ(utc_stamp(std::chrono::system_clock::time_point{}), "19700101-000000");
}

} // namespace
} // namespace dravelo
