// Every reader of outside input takes any bytes and falls back without crashing or hanging.
#include <gtest/gtest.h>

#include "data/catalog.h"
#include "notes/notes_store.h"
#include "settings/settings_reader.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::TempDir;
using testing::write_text;

std::vector<std::pair<std::string, std::string>> hostile_inputs() {
    std::string big_valid_prefix = R"({"notes": {"a": ")" + std::string(50u << 20, 'x');
    return {
        {"empty", ""},
        {"only white space", " \n\t "},
        {"truncated", R"({"notes": {"Hola": "a)"},
        {"invalid utf-8", "{\"notes\": {\"\xFF\": \"x\"}}"},
        {"nul bytes", std::string("{\"notes\"\0: {}}", 14)},
        {"escaped nul is fine text but wrong shape", R"(["\u0000"])"},
        {"lone surrogate escape", R"({"notes": {"a": "\ud800"}})"},
        {"deep arrays", std::string(100000, '[') + std::string(100000, ']')},
        {"deep objects", [] {
             std::string s;
             for (int i = 0; i < 100000; ++i)
                 s += "{\"a\":";
             return s + "1" + std::string(100000, '}');
         }()},
        {"unclosed deep", std::string(1000000, '[')},
        {"huge number", "1" + std::string(100000, '0')},
        {"huge exponent", "[1e999999999999999999]"},
        {"50 MB unterminated string", big_valid_prefix},
        {"byte order mark", "\xEF\xBB\xBF{\"notes\": {}}"},
        {"binary", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
}

TEST(HostileInput, ReadersFallBack) {
    for (const auto& [name, bytes] : hostile_inputs()) {
        EXPECT_TRUE(load_catalog(bytes).empty()) << name;
        EXPECT_FALSE(parse_settings(bytes)) << name;
        EXPECT_FALSE(parse_notes(bytes)) << name;
    }
}

TEST(HostileInput, FilesFallBackAndAreKept) {
    TempDir dir;
    for (const auto& [name, bytes] : hostile_inputs()) {
        write_text(dir / "settings.json", bytes);
        write_text(dir / "comments.json", bytes);
        DataFile settings_file{dir / "settings.json", false};
        DataFile notes_file{dir / "comments.json", false};
        EXPECT_EQ(read_settings(settings_file), Settings{}) << name;
        EXPECT_TRUE(read_notes(notes_file).empty()) << name;
        EXPECT_TRUE(settings_file.set_aside_before_write) << name;
        EXPECT_TRUE(notes_file.set_aside_before_write) << name;
    }
}

} // namespace
} // namespace dravelo
