// Every reader of outside input takes any bytes and falls back without crashing or hanging.
#include <gtest/gtest.h>

#include "data/catalog.h"
#include "notes/notes_store.h"
#include "practice/practice_file.h"
#include "settings/settings_reader.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::TempDir;
using testing::write_text;

std::vector<std::pair<std::string, std::string>> hostile_inputs() {
    std::string big_valid_prefix = R"({"notes": {"a": ")" + std::string(50u << 20, 'x');
    const std::string practice_prefix =
        R"({"version": 1, "new_per_day": 10, "direction": "spanish_to_english", "cards": )";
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
        // Shaped like practice.json up to the point where it goes wrong.
        {"practice card key not utf-8",
         practice_prefix + "{\"Hol\xE1\": {\"spanish_to_english\": {\"stability\": 1, \"difficulty\": 5, "
                           "\"last_review\": \"2026-12-15\", \"due\": \"2026-12-16\", \"reviews\": 1, "
                           "\"lapses\": 0}}}, \"log\": []}"},
        {"practice cards nested deep", practice_prefix + std::string(100000, '[') + std::string(100000, ']') +
                                           ", \"log\": []}"},
    };
}

TEST(HostileInput, ReadersFallBack) {
    for (const auto& [name, bytes] : hostile_inputs()) {
        EXPECT_TRUE(load_catalog(bytes).empty()) << name;
        EXPECT_FALSE(parse_settings(bytes)) << name;
        EXPECT_FALSE(parse_notes(bytes)) << name;
        EXPECT_FALSE(parse_practice(bytes)) << name;
    }
}

TEST(HostileInput, FilesFallBackAndAreKept) {
    TempDir dir;
    for (const auto& [name, bytes] : hostile_inputs()) {
        write_text(dir / "settings.json", bytes);
        write_text(dir / "comments.json", bytes);
        write_text(dir / "practice.json", bytes);
        DataFile settings_file{dir / "settings.json", false};
        DataFile notes_file{dir / "comments.json", false};
        DataFile practice_file{dir / "practice.json", false};
        EXPECT_EQ(read_settings(settings_file), Settings{}) << name;
        EXPECT_TRUE(read_notes(notes_file).empty()) << name;
        EXPECT_EQ(read_practice(practice_file), PracticeRecord{}) << name;
        EXPECT_TRUE(settings_file.set_aside_before_write) << name;
        EXPECT_TRUE(notes_file.set_aside_before_write) << name;
        EXPECT_TRUE(practice_file.set_aside_before_write) << name;
    }
}

} // namespace
} // namespace dravelo
