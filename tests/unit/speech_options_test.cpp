// speech.json: strict reading, the canonical format, writing only on change and
// keeping an unusable file before replacing it.
#include <gtest/gtest.h>

#include "settings/speech_options_file.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::TempDir;
using testing::write_text;

// The exact text format_speech_options gives for default options: two-space indent, slow_speech
// before read_aloud and no final newline. The comparison is byte for byte, so a change of spacing
// or key order fails it.
constexpr std::string_view default_file =
    "{\n  \"slow_speech\": false,\n  \"read_aloud\": false\n}";

// All four combinations of the two flags must come back unchanged from format then parse. The
// later checks show the reader takes keys in any order, ignores unknown keys, and also takes a
// two-element array holding the values in field order.
TEST(SpeechOptionsFormat, EveryCombinationIsWrittenCanonicallyAndReadsBack) {
    EXPECT_EQ(format_speech_options({}), default_file);
    for (const bool slow : {false, true})
        for (const bool read_aloud : {false, true}) {
            const SpeechOptions options{slow, read_aloud};
            EXPECT_EQ(parse_speech_options(format_speech_options(options)), options)
                << slow << read_aloud;
        }
    EXPECT_EQ(
        parse_speech_options(R"({"read_aloud": true, "theme": "dark", "slow_speech": false})"),
        (SpeechOptions{false, true}))
        << "any order; other keys ignored";
    EXPECT_EQ(parse_speech_options("[true, false]"), (SpeechOptions{true, false}))
        << "the values in order, as settings.json allows";
}

// Each case must make the parse result false: a missing key, a number, string or null instead of a
// boolean, a repeated key even inside an ignored nested object, text after the object, a
// one-element array, a bare boolean and empty text.
TEST(SpeechOptionsReader, AnyFaultRejectsTheWholeFile) {
    const char* const cases[] = {
        R"({"slow_speech": true})",
        R"({"slow_speech": 1, "read_aloud": false})",
        R"({"slow_speech": "true", "read_aloud": false})",
        R"({"slow_speech": null, "read_aloud": false})",
        R"({"slow_speech": true, "read_aloud": false, "read_aloud": true})",
        R"({"slow_speech": true, "read_aloud": false, "x": {"a": 1, "a": 2}})",
        R"({"slow_speech": true, "read_aloud": false} {})",
        R"([true])",
        R"(true)",
        "",
    };
    for (const char* text : cases)
        EXPECT_FALSE(parse_speech_options(text)) << text;
}

TEST(SpeechOptionsReader, FileFallsBackToDefaultsAndMarksUnusableFiles) {
    TempDir dir;
    struct Case {
        const char* name;
        std::optional<std::string> content; // none: no file
        SpeechOptions expected;
        bool set_aside;
    } cases[] = {
        {"missing", std::nullopt, {}, false},
        {"invalid", R"({"slow_speech": true})", {}, true},
        {"not utf-8", "{\"slow_speech\": true, \"read_aloud\": true, \"x\": \"\xFF\"}", {}, true},
        {"valid", R"({"slow_speech": true, "read_aloud": true})", {true, true}, false},
    };
    for (const Case& c : cases) {
        // Each case starts without a file, since write_text runs only when there is content; the
        // "missing" case depends on this removal.
        std::filesystem::remove(dir / "speech.json");
        if (c.content)
            write_text(dir / "speech.json", *c.content);
        // A new DataFile each time, so a set_aside_before_write set by one case cannot carry into
        // the next check.
        DataFile file{dir / "speech.json", false};
        EXPECT_EQ(read_speech_options(file), c.expected) << c.name;
        EXPECT_EQ(file.set_aside_before_write, c.set_aside) << c.name;
    }
}

} // namespace
} // namespace dravelo
