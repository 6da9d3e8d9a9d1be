// Where the program keeps its files.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "files/paths.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::TempDir;

// The executable's folder wins only when it is known and writable; otherwise the base is dravelo
// under XDG_DATA_HOME if that is absolute, else under HOME/.local/share if HOME is absolute, else
// nothing.
TEST(BaseDir, BesideAWritableExecutableElseInTheUsersDataFolder) {
    const std::filesystem::path program = "/opt/program";
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> executable_dir;
        bool writable;
        const char *xdg_data_home, *home;
        std::optional<std::filesystem::path> expected;
    } cases[] = {
        {"a copy in a folder of its own", program, true, "/data", "/home/ana", program},
        {"installed: the XDG data folder", program, false, "/data", "/home/ana", "/data/dravelo"},
        {"XDG_DATA_HOME unset", program, false, nullptr, "/home/ana",
         "/home/ana/.local/share/dravelo"},
        {"XDG_DATA_HOME empty", program, false, "", "/home/ana", "/home/ana/.local/share/dravelo"},
        {"XDG_DATA_HOME relative is ignored", program, false, "data", "/home/ana",
         "/home/ana/.local/share/dravelo"},
        {"executable's folder unknown", std::nullopt, true, "/data", "/home/ana", "/data/dravelo"},
        {"nowhere at all", program, false, nullptr, nullptr, std::nullopt},
        {"HOME relative is no home", program, false, nullptr, "ana", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choose_base_dir(c.executable_dir, c.writable, c.xdg_data_home, c.home),
                  c.expected)
            << c.name;
}

// A bin folder counts as installed only when its sibling share/applications holds a desktop entry
// named after the application id; another desktop entry there does not count.
TEST(BaseDir, AnInstalledProgramsFolderIsKnownByItsDesktopEntry) {
    TempDir dir;
    const std::string entry = std::string(DRAVELO_APP_ID) + ".desktop";
    for (const char* folder :
         {"usr/bin", "usr/share/applications", "copy/bin", "other/bin", "other/share/applications"})
        std::filesystem::create_directories(dir / folder);
    testing::write_text(dir / "usr/share/applications" / entry, "");
    testing::write_text(dir / "other/share/applications/another.desktop", "");
    const struct {
        const char* folder;
        bool installed;
    } cases[] = {
        {"usr/bin", true},
        {"copy/bin", false},  // a bin folder of the user's own
        {"other/bin", false}, // someone else's installation
        {"usr", false},       // not its bin folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_installed_program_dir(dir / c.folder), c.installed) << c.folder;
}

// lstat reports a symbolic link itself rather than its target; the mask keeps only the permission
// bits.
unsigned mode_of(const std::filesystem::path& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & 0777;
}

// make_private_dir returns an empty string on success and a message otherwise; it creates missing
// parents, and a second call on a folder that exists also succeeds.
TEST(BaseDir, TheDataFolderIsMadePrivateWithItsParents) {
    TempDir dir;
    const std::filesystem::path data = dir / "home/.local/share/dravelo";
    ASSERT_EQ(make_private_dir(data), "");
    EXPECT_EQ(mode_of(data), 0700u);
    EXPECT_EQ(make_private_dir(data), "") << "an existing folder is fine";

    testing::write_text(dir / "file", "x");
    // A regular file at the path itself, or in place of a parent folder, makes it fail.
    EXPECT_NE(make_private_dir(dir / "file"), "") << "a file in the way";
    EXPECT_NE(make_private_dir(dir / "file" / "dravelo"), "");
}

// Made beforehand by hand, or by an older version, with the usual modes.
TEST(BaseDir, AnExistingDataFolderAndItsFilesAreMadePrivate) {
    TempDir dir;
    const std::filesystem::path data = dir / "dravelo";
    // Loosening the modes first shows that make_private_dir tightens a folder and files that
    // already exist, not only a new folder.
    std::filesystem::create_directory(data);
    ::chmod(data.c_str(), 0755);
    for (const char* name : {"comments.json", "settings.json", "practice.json", "speech.json",
                             "phrases.json", "mine.txt"}) {
        testing::write_text(data / name, "{}");
        ::chmod((data / name).c_str(), 0644);
    }
    // A symbolic link to a target that does not exist sits among the files, and the call must
    // still succeed.
    std::filesystem::create_symlink(dir / "elsewhere", data / "notes_export_2026-12-15.md");

    ASSERT_EQ(make_private_dir(data), "");
    EXPECT_EQ(mode_of(data), 0700u);
    for (const char* name :
         {"comments.json", "settings.json", "practice.json", "speech.json", "phrases.json"})
        EXPECT_EQ(mode_of(data / name), 0600u) << name;
    EXPECT_EQ(mode_of(data / "mine.txt"), 0644u) << "a file not of ours is left as it is";
}

// Root may write anywhere; as anyone else, a folder of another user's cannot be made
// private, and the notes are not put in it.
TEST(BaseDir, AFolderOfAnotherUsersIsRefused) {
    TempDir dir;
    const std::filesystem::path data = dir / "dravelo";
    std::filesystem::create_directory(data);
    // As root, chown gives the folder other user and group ids, after which make_private_dir is
    // expected to refuse it instead of changing its modes.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(data.c_str(), 65534, 65534), 0);
    } else {
        GTEST_SKIP() << "only root can give a folder to another user";
    }
    const std::string refused = make_private_dir(data);
    // The refusal message must name both the reason and the folder's path.
    EXPECT_NE(refused.find("belongs to another user"), std::string::npos) << refused;
    EXPECT_NE(refused.find(data.string()), std::string::npos) << "says which folder";
}

} // namespace
} // namespace dravelo
