// Where the lock and the socket of a data folder lie.
#include <gtest/gtest.h>

#include <string>

#include "instance/instance_paths.h"

namespace dravelo {
namespace {

// A folder whose socket path "<folder>/dravelo.socket" has exactly `length` bytes.
std::filesystem::path folder_for_socket_length(std::size_t length) {
    // "/dravelo.socket" is 15 bytes. For length 107, the folder is 92 bytes: "/" plus 91 'd'. The
    // length must exceed 15, or the subtraction wraps around.
    const std::size_t folder_length = length - std::string("/dravelo.socket").size();
    return "/" + std::string(folder_length - 1, 'd');
}

// "<runtime>/dravelo-<16 hex digits>.socket"
bool named_in_runtime_dir(const std::filesystem::path& socket,
                          const std::filesystem::path& runtime) {
    // Accepts only a name directly inside `runtime` that is 8 + 16 + 7 = 31 bytes long. The middle
    // 16 must be lowercase hex digits.
    const std::string name = socket.filename().string();
    const std::string prefix = "dravelo-", suffix = ".socket";
    if (socket.parent_path() != runtime || name.size() != prefix.size() + 16 + suffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(suffix))
        return false;
    return name.substr(prefix.size(), 16).find_first_not_of("0123456789abcdef") ==
           std::string::npos;
}

// A socket path of 107 bytes still lies beside the data; at 108 bytes it moves to the runtime
// folder, if one is usable.
TEST(InstancePaths, TheSocketLiesBesideTheDataWhenItFitsElseInTheRuntimeFolder) {
    const std::filesystem::path longest_beside = folder_for_socket_length(107);
    const std::filesystem::path too_long = folder_for_socket_length(108);
    const std::string runtime = "/run/user/1000";
    struct Case {
        const char* name;
        std::filesystem::path data_dir;
        const char* runtime_dir;
        // std::nullopt with in_runtime_dir false means no socket path at all.
        std::optional<std::filesystem::path> beside; // else in the runtime folder, or none
        bool in_runtime_dir;
    } cases[] = {
        {"a short folder", "/home/ana/app", runtime.c_str(), "/home/ana/app/dravelo.socket", false},
        {"the longest that fits", longest_beside, runtime.c_str(),
         longest_beside / "dravelo.socket", false},
        {"one byte too long", too_long, runtime.c_str(), std::nullopt, true},
        {"too long, XDG_RUNTIME_DIR unset", too_long, nullptr, std::nullopt, false},
        {"too long, XDG_RUNTIME_DIR relative", too_long, "run/user/1000", std::nullopt, false},
        {"too long, XDG_RUNTIME_DIR too long as well", too_long, too_long.c_str(), std::nullopt,
         false},
    };
    // The lock always lies in the data folder, even when the socket cannot be placed anywhere.
    for (const Case& c : cases) {
        const InstancePaths paths = choose_instance_paths(c.data_dir, c.runtime_dir);
        EXPECT_EQ(paths.lock, c.data_dir / "dravelo.lock") << c.name;
        // For the one-byte-too-long folder, the runtime folder is absolute and short, so the
        // socket moves there. Unset, relative or overlong runtime folders give no socket.
        if (c.in_runtime_dir) {
            ASSERT_TRUE(paths.socket) << c.name;
            EXPECT_TRUE(named_in_runtime_dir(*paths.socket, runtime))
                << c.name << ": " << *paths.socket;
        } else {
            EXPECT_EQ(paths.socket, c.beside) << c.name;
        }
    }
}

// The runtime name is derived from the folder after its spelling is settled. A trailing slash or a
// "." step gives the same name; another parent or one more byte gives a different one.
TEST(InstancePaths, TheRuntimeSocketIsNamedAfterTheFolderWhateverItsSpelling) {
    const std::filesystem::path folder = "/data/" + std::string(120, 'f');
    const auto socket = [](const std::filesystem::path& data_dir) {
        // value() throws if there is no socket; a 120-byte folder name always sends the socket to
        // "/run/user/1000".
        return choose_instance_paths(data_dir, "/run/user/1000").socket.value();
    };
    EXPECT_EQ(socket(folder / ""), socket(folder)) << "a trailing slash";
    EXPECT_EQ(socket("/data/./" + std::string(120, 'f')), socket(folder));
    EXPECT_NE(socket("/other/" + std::string(120, 'f')), socket(folder));
    EXPECT_NE(socket(folder.string() + "g"), socket(folder));
}

} // namespace
} // namespace dravelo
