// Every reader of outside input takes any bytes and falls back without crashing or hanging.
#include <gtest/gtest.h>

#include "data/catalog.h"
#include "notes/notes_store.h"
#include "phrases/phrases_file.h"
#include "practice/practice_file.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "settings/speech_options_file.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::TempDir;
using testing::write_text;

// Feeds one list of malformed byte strings to every parser and file reader, and expects each to
// refuse it. hostile_inputs builds the list. It mixes generic damage (empty, truncated, non-UTF-8,
// NUL bytes, very deep nesting, huge numbers, binary) with texts shaped like practice.json and
// phrases.json until the point where they go wrong. The parsers must give an empty or absent
// result. The file readers must return defaults and mark the file to be set aside before the next
// write, so the damaged copy is kept. A last test adds tails to each format's own valid document
// and expects only JSON white space to be accepted.
std::vector<std::pair<std::string, std::string>> hostile_inputs() {
    // Opens a note string with 50 MiB of 'x' and never closes it.
    std::string big_valid_prefix = R"({"notes": {"a": ")" + std::string(50u << 20, 'x');
    const std::string practice_prefix =
        R"({"version": 1, "new_per_day": 10, "direction": "spanish_to_english", "cards": )";
    const std::string phrases_prefix = R"({"version": 1, "expressions": [)";
    return {
        {"empty", ""},
        {"only white space", " \n\t "},
        {"truncated", R"({"notes": {"Hola": "a)"},
        {"invalid utf-8", "{\"notes\": {\"\xFF\": \"x\"}}"},
        {"nul bytes", std::string("{\"notes\"\0: {}}", 14)},
        {"escaped nul is fine text but wrong shape", R"(["\u0000"])"},
        {"lone surrogate escape", R"({"notes": {"a": "\ud800"}})"},
        {"deep arrays", std::string(100000, '[') + std::string(100000, ']')},
        {"deep objects",
         [] {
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
         practice_prefix +
             "{\"Hol\xE1\": {\"spanish_to_english\": {\"stability\": 1, \"difficulty\": 5, "
             "\"last_review\": \"2026-12-15\", \"due\": \"2026-12-16\", \"reviews\": 1, "
             "\"lapses\": 0}}}, \"log\": []}"},
        {"practice cards nested deep",
         practice_prefix + std::string(100000, '[') + std::string(100000, ']') + ", \"log\": []}"},
        // Shaped like phrases.json up to the point where it goes wrong.
        {"phrase not utf-8",
         phrases_prefix +
             "{\"spanish\": \"Hol\xE1\", \"transcription\": \"\", \"english\": \"Hello\", "
             "\"level\": \"A1\", \"category\": \"\", \"examples\": []}]}"},
        {"phrase nested deep",
         phrases_prefix + std::string(100000, '[') + std::string(100000, ']') + "]}"},
    };
}

TEST(HostileInput, ReadersFallBack) {
    for (const auto& [name, bytes] : hostile_inputs()) {
        // load_catalog reports refusal as an empty catalog. The parse functions report it as an
        // empty optional.
        EXPECT_TRUE(load_catalog(bytes).empty()) << name;
        EXPECT_FALSE(parse_settings(bytes)) << name;
        EXPECT_FALSE(parse_notes(bytes)) << name;
        EXPECT_FALSE(parse_practice(bytes)) << name;
        EXPECT_FALSE(parse_phrases(bytes)) << name;
    }
}

TEST(HostileInput, FilesFallBackAndAreKept) {
    TempDir dir;
    for (const auto& [name, bytes] : hostile_inputs()) {
        // The same bytes go into all four files on each pass, overwriting the previous input.
        write_text(dir / "settings.json", bytes);
        write_text(dir / "comments.json", bytes);
        write_text(dir / "practice.json", bytes);
        write_text(dir / "phrases.json", bytes);
        DataFile settings_file{dir / "settings.json", false};
        DataFile notes_file{dir / "comments.json", false};
        DataFile practice_file{dir / "practice.json", false};
        DataFile phrases_file{dir / "phrases.json", false};
        // Each reader falls back to its default value. For notes and phrases, that default is
        // empty.
        EXPECT_EQ(read_settings(settings_file), Settings{}) << name;
        EXPECT_TRUE(read_notes(notes_file).empty()) << name;
        EXPECT_EQ(read_practice(practice_file), PracticeRecord{}) << name;
        EXPECT_TRUE(read_phrases(phrases_file).empty()) << name;
        // Shows the damaged file was recognised, so it is kept aside before anything replaces it.
        EXPECT_TRUE(settings_file.set_aside_before_write) << name;
        EXPECT_TRUE(notes_file.set_aside_before_write) << name;
        EXPECT_TRUE(practice_file.set_aside_before_write) << name;
        EXPECT_TRUE(phrases_file.set_aside_before_write) << name;
    }
}

// A crash can leave a file's tail zero-filled, and two documents can end up run
// together: anything but white space after the document makes the whole file unusable,
// so it is kept aside like any other damaged file.
TEST(HostileInput, OnlyWhiteSpaceMayFollowTheDocument) {
    struct Reader {
        const char* file;
        std::string document;
        // A plain function pointer. The captureless lambdas below convert to it.
        bool (*reads)(std::string_view);
    };
    // Each base document comes from its own formatter, so the "nothing" tail must be accepted as
    // it is. This also checks that each formatter's output reads back.
    const Reader readers[] = {
        {"settings.json", format_settings(Settings{}),
         [](std::string_view text) { return parse_settings(text).has_value(); }},
        {"comments.json", format_notes({{"Hola", "a note"}}),
         [](std::string_view text) { return parse_notes(text).has_value(); }},
        {"speech.json", format_speech_options(SpeechOptions{}),
         [](std::string_view text) { return parse_speech_options(text).has_value(); }},
        {"practice.json", format_practice(PracticeRecord{}),
         [](std::string_view text) { return parse_practice(text).has_value(); }},
        {"phrases.json",
         format_phrases(std::vector<Expression>{
             {"Hola", "'ola", "Hello", "Saludos", {{"Hola.", "Hello."}}, Level::A1}}),
         [](std::string_view text) { return parse_phrases(text).has_value(); }},
        {"the catalog",
         R"({"expressions": [{"spanish": "Hola", "transcription": "'ola", "english": "Hello",)"
         R"( "level": "A1", "category": "Saludos", "examples": []}]})",
         [](std::string_view text) { return !load_catalog(text).empty(); }},
    };
    const struct {
        const char* name;
        std::string tail;
        bool accepted;
    } tails[] = {
        {"nothing", "", true},
        {"white space", " \n\r\t\n", true},
        {"a NUL byte", std::string(1, '\0'), false},
        {"a NUL byte and garbage", std::string("\0garbage", 8), false},
        {"a zero-filled tail", std::string(4096, '\0'), false},
        {"white space, then a NUL byte", std::string(" \n\0", 3), false},
        {"a second document", "{}", false},
        {"a stray bracket", "\n}", false},
        {"a form feed, which is no JSON white space", "\f", false},
    };
    // 6 readers × 9 tails. Only the empty tail and the space, newline, CR and tab tail must read.
    for (const Reader& reader : readers)
        for (const auto& tail : tails)
            EXPECT_EQ(reader.reads(reader.document + tail.tail), tail.accepted)
                << reader.file << " followed by " << tail.name;
}

} // namespace
} // namespace dravelo
