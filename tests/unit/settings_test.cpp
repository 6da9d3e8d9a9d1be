// The settings file: strict reading, the canonical format and writing only on change.
#include <gtest/gtest.h>

#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::TempDir;
using testing::write_text;

// The byte-exact text that format_settings writes for default Settings: two-space indent, one
// level per line, the interval with .0 and no final newline.
constexpr std::string_view default_file = R"({
  "ui_language": "English",
  "show_transcription": true,
  "show_translation": true,
  "active_levels": [
    "A1",
    "A2",
    "B1",
    "B2"
  ],
  "auto_scroll": false,
  "auto_scroll_interval": 10.0,
  "index": 0
})";

// The default file with one key's value replaced.
std::string with_value(std::string_view key, std::string_view value) {
    std::string text(default_file);
    // The key is searched with its quotes, so auto_scroll does not match auto_scroll_interval. The
    // +2 skips the colon and the space after it.
    const std::size_t value_at = text.find(':', text.find('"' + std::string(key) + '"')) + 2;
    const std::size_t value_end =
        text[value_at] == '[' ? text.find(']', value_at) + 1 : text.find_first_of(",\n", value_at);
    text.replace(value_at, value_end - value_at, value);
    return text;
}

// The default file without the given piece of text.
std::string without(std::string_view piece) {
    std::string text(default_file);
    // Only the first occurrence is removed. The pieces passed in carry a neighbouring comma, so
    // the rest stays valid JSON and only the missing key can cause a rejection.
    text.erase(text.find(piece), piece.size());
    return text;
}

TEST(SettingsFormat, DefaultsAreWrittenByteExact) {
    EXPECT_EQ(format_settings(Settings{}), default_file);
    EXPECT_EQ(parse_settings(default_file), Settings{});
}

TEST(SettingsFormat, EveryValueRoundTrips) {
    // The values in field order: language, show_transcription, show_translation, levels,
    // auto_scroll, interval, index. The levels are written in the given order, repeats included.
    const Settings settings{
        UILanguage::Spanish, false, true, {Level::B2, Level::A1, Level::B2}, true, 7.5f, 586};
    const std::string text = format_settings(settings);
    EXPECT_EQ(text, R"({
  "ui_language": "Spanish",
  "show_transcription": false,
  "show_translation": true,
  "active_levels": [
    "B2",
    "A1",
    "B2"
  ],
  "auto_scroll": true,
  "auto_scroll_interval": 7.5,
  "index": 586
})");
    EXPECT_EQ(parse_settings(text), settings);
}

TEST(SettingsFormat, IntervalIsTheShortestDecimalThatReadsBack) {
    struct Case {
        float value;
        const char* written;
    } cases[] = {{10, "10.0"},
                 {5, "5.0"},
                 {60, "60.0"},
                 {7.5f, "7.5"},
                 {0.1f, "0.1"},
                 {12.3456f, "12.3456"},
                 {1e10f, "10000000000.0"}};
    for (const Case& c : cases) {
        Settings settings;
        settings.auto_scroll_interval = c.value;
        const std::string text = format_settings(settings);
        EXPECT_NE(text.find(std::string("\"auto_scroll_interval\": ") + c.written + ","),
                  std::string::npos)
            << c.written;
        // The shortest decimal still reads back to exactly the same float.
        EXPECT_EQ(parse_settings(text)->auto_scroll_interval, c.value) << c.written;
    }
    Settings empty_levels;
    empty_levels.active_levels.clear();
    // An empty level list is written as [] on one line.
    EXPECT_NE(format_settings(empty_levels).find("\"active_levels\": [],\n"), std::string::npos);
}

TEST(SettingsReader, AcceptsEveryValidForm) {
    // The expected values use designated initializers, so each case names only the fields that
    // differ from the defaults.
    struct Case {
        const char* name;
        // 3.5e38 exceeds the largest float but fits in a double, so it reads as float infinity.
        // 1e999 in the rejected cases exceeds even a double.
        std::string text;
        // The largest index is 2^64 - 1. One more is rejected below.
        Settings expected;
    } cases[] = {
        {"integer interval", with_value("auto_scroll_interval", "10"), Settings{}},
        {"interval below range is kept for the factory to limit",
         with_value("auto_scroll_interval", "3"),
         {.auto_scroll_interval = 3}},
        {"exponent interval",
         with_value("auto_scroll_interval", "2.5e1"),
         {.auto_scroll_interval = 25}},
        {"interval rounded to float",
         with_value("auto_scroll_interval", "0.1000000000000000055511"),
         {.auto_scroll_interval = 0.1f}},
        {"interval beyond float range",
         with_value("auto_scroll_interval", "3.5e38"),
         {.auto_scroll_interval = std::numeric_limits<float>::infinity()}},
        {"empty levels", with_value("active_levels", "[]"), {.active_levels = {}}},
        {"repeated levels",
         with_value("active_levels", R"(["B1", "B1"])"),
         {.active_levels = {Level::B1, Level::B1}}},
        {"large index",
         with_value("index", "18446744073709551615"),
         {.index = 18446744073709551615u}},
        {"extra key", R"({"theme": "dark", )" + std::string(default_file).substr(1), Settings{}},
        {"same key in two records of an extra key",
         R"({"themes": [{"name": "dark"}, {"name": "light"}], )" +
             std::string(default_file).substr(1),
         Settings{}},
        {"array form",
         R"(["Spanish", false, false, ["A2"], true, 30, 4])",
         {UILanguage::Spanish, false, false, {Level::A2}, true, 30, 4}},
    };
    for (const Case& c : cases) {
        // Empty when the text is rejected.
        const auto parsed = parse_settings(c.text);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(*parsed, c.expected) << c.name;
    }
}

TEST(SettingsReader, AnyFaultRejectsTheWholeFile) {
    // index must be a plain unsigned integer, so even 2.0 is rejected. A repeated key is rejected
    // at any depth, even inside an extra value, while the same key in two separate records is
    // accepted.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"negative index", with_value("index", "-1")},
        {"fractional index", with_value("index", "2.5")},
        {"whole number written as fraction", with_value("index", "2.0")},
        {"index too large", with_value("index", "18446744073709551616")},
        {"string index", with_value("index", "\"3\"")},
        {"unknown level", with_value("active_levels", R"(["A1", "C1"])")},
        {"lower-case level", with_value("active_levels", R"(["a1"])")},
        {"levels not an array", with_value("active_levels", R"("A1")")},
        {"unknown language", with_value("ui_language", "\"French\"")},
        {"flag as number", with_value("auto_scroll", "1")},
        {"null interval", with_value("auto_scroll_interval", "null")},
        {"string interval", with_value("auto_scroll_interval", "\"10\"")},
        {"missing index", without(",\n  \"index\": 0")},
        {"missing language", without("\n  \"ui_language\": \"English\",")},
        {"repeated key", R"({"index": 1, )" + std::string(default_file).substr(1)},
        {"repeated extra key",
         R"({"theme": "dark", "theme": "dark", )" + std::string(default_file).substr(1)},
        {"repeated key in an extra record",
         R"({"theme": {"name": "dark", "name": "light"}, )" + std::string(default_file).substr(1)},
        {"repeated key in a record inside an extra list",
         R"({"themes": [[{"a": 1, "a": 1}]], )" + std::string(default_file).substr(1)},
        {"trailing text", std::string(default_file) + " {}"},
        {"array too short", R"(["Spanish", false, false, ["A2"], true, 30])"},
        {"not an object", "\"settings\""},
        {"interval beyond double range", with_value("auto_scroll_interval", "1e999")},
        {"empty", ""},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(parse_settings(c.text)) << c.name << "\n" << c.text;
}

TEST(SettingsReader, FileFallsBackToDefaultsAndKeepsUnusableFiles) {
    TempDir dir;
    struct Case {
        const char* name;
        std::optional<std::string> content; // none: no file
        bool set_aside;
    } cases[] = {
        {"missing", std::nullopt, false},
        {"invalid", "{\"ui_language\": \"Spanish\"}", true},
        {"not utf-8", with_value("ui_language", "\"Spanish\xFF\""), true},
        {"valid", with_value("ui_language", "\"Spanish\""), false},
    };
    for (const Case& c : cases) {
        // Removes the previous case's file, so the missing case really has none.
        std::filesystem::remove(dir / "settings.json");
        if (c.content)
            write_text(dir / "settings.json", *c.content);
        // set_aside_before_write starts false, so the check below shows that read_settings set it.
        DataFile file{dir / "settings.json", false};
        const Settings settings = read_settings(file);
        // Only the valid file yields Spanish. Every other case falls back to the default English.
        EXPECT_EQ(settings.ui_language == UILanguage::Spanish, std::string(c.name) == "valid")
            << c.name;
        EXPECT_EQ(file.set_aside_before_write, c.set_aside) << c.name;
    }
    DataFile nowhere;
    // A default DataFile also yields the default settings.
    EXPECT_EQ(read_settings(nowhere), Settings{});
}

TEST(SettingsReader, IntervalLimits) {
    struct Case {
        // limit_interval holds the interval between 5 and 60: 2 and -1 rise to 5, while 90 and
        // infinity fall to 60.
        float saved, used;
    } cases[] = {{2, 5},
                 {5, 5},
                 {7.5f, 7.5f},
                 {60, 60},
                 {90, 60},
                 {-1, 5},
                 {std::numeric_limits<float>::infinity(), 60}};
    for (const Case& c : cases)
        EXPECT_EQ(limit_interval(c.saved), c.used) << c.saved;
}

} // namespace
} // namespace dravelo
