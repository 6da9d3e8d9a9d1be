// Where the program keeps its files.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "files/paths.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::TempDir;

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

TEST(BaseDir, AnInstalledProgramsFolderIsKnownByItsDesktopEntry) {
    TempDir dir;
    const std::string entry = std::string(DRAVELO_APP_ID) + ".desktop";
    for (const char* folder : {"usr/bin", "usr/share/applications", "copy/bin", "other/bin",
                               "other/share/applications"})
        std::filesystem::create_directories(dir / folder);
    testing::write_text(dir / "usr/share/applications" / entry, "");
    testing::write_text(dir / "other/share/applications/another.desktop", "");
    const struct {
        const char* folder;
        bool installed;
    } cases[] = {
        {"usr/bin", true},
        {"copy/bin", false},   // a bin folder of the user's own
        {"other/bin", false},  // someone else's installation
        {"usr", false},        // not its bin folder
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_installed_program_dir(dir / c.folder), c.installed) << c.folder;
}

TEST(BaseDir, TheDataFolderIsMadePrivateWithItsParents) {
    TempDir dir;
    const std::filesystem::path data = dir / "home/.local/share/dravelo";
    ASSERT_TRUE(make_private_dir(data));
    struct stat status {};
    ASSERT_EQ(::stat(data.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_TRUE(make_private_dir(data)) << "an existing folder is fine";

    testing::write_text(dir / "file", "x");
    EXPECT_FALSE(make_private_dir(dir / "file")) << "a file in the way";
    EXPECT_FALSE(make_private_dir(dir / "file" / "dravelo"));
}

} // namespace
} // namespace dravelo
