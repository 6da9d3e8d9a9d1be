// The Markdown export: its document, its file and its result messages.
#include <gtest/gtest.h>

#include <chrono>

#include "notes/notes_export.h"
#include "notes/today.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::entry;
using testing::read_text;
using testing::TempDir;

// An entry with two examples and non-ASCII Spanish, used by every test below.
Expression hola() {
    Expression e;
    e.spanish = "Hola";
    e.transcription = "'ola";
    e.english = "Hello";
    e.category = "Saludos";
    e.level = Level::A1;
    e.examples = {{"Hola, ¿cómo estás?", "Hello, how are you?"},
                  {"¡Hola! Me llamo Carlos.", "Hello! My name is Carlos."}};
    return e;
}

// The exact bytes of one exported note. A heading with an em dash is followed by the dated line.
// The section lists level, category, transcription between slashes, translation, and examples
// joined by an em dash. The note follows as a quote, then a rule.
TEST(ExportDocument, OneNoteByteExact) {
    const auto document =
        build_export_document({hola()}, {{"Hola", "Use it with friends."}}, "2025-03-07");
    EXPECT_EQ(document.exported_notes, 1u);
    EXPECT_EQ(document.text, "# Dravelo \u2014 Notes\n"
                             "\n"
                             "*Generated: 2025-03-07*\n"
                             "\n"
                             "## Hola\n"
                             "\n"
                             "- **Level:** A1\n"
                             "- **Category:** Saludos\n"
                             "- **Transcription:** /'ola/\n"
                             "- **Translation:** Hello\n"
                             "\n"
                             "**Examples:**\n"
                             "\n"
                             "- Hola, ¿cómo estás? \u2014 Hello, how are you?\n"
                             "- ¡Hola! Me llamo Carlos. \u2014 Hello! My name is Carlos.\n"
                             "\n"
                             "**Note:**\n"
                             "\n"
                             "> Use it with friends.\n"
                             "\n"
                             "---\n"
                             "\n");
}

// A note counts only if it matches a catalog phrase and holds more than whitespace. With none
// counted, the document is the header, the date and "*No notes yet.*".
TEST(ExportDocument, NothingToExportGivesFiveLines) {
    const std::string empty =
        "# Dravelo \u2014 Notes\n\n*Generated: 2025-03-07*\n\n*No notes yet.*\n";
    struct Case {
        const char* name;
        std::vector<Expression> catalog;
        Notes notes;
    } cases[] = {
        {"no notes", {hola()}, {}},
        {"no catalog", {}, {{"Hola", "x"}}},
        {"notes for other phrases", {hola()}, {{"Adiós", "x"}}},
        {"blank note", {hola()}, {{"Hola", " \n \r\n\t"}}},
    };
    // Each case must give the same five-line text and a count of zero.
    for (const Case& c : cases) {
        const auto document = build_export_document(c.catalog, c.notes, "2025-03-07");
        EXPECT_EQ(document.text, empty) << c.name;
        EXPECT_EQ(document.exported_notes, 0u) << c.name;
    }
}

TEST(ExportDocument, NotesAreTrimmedSplitAndInCatalogOrder) {
    Expression bare = entry("Adiós", "Goodbye", Level::B2, "Despedidas");
    bare.examples.clear();
    bare.transcription = "a'thyos";
    // After trimming, the first note splits at "\r\n" into "first", an empty line (quoted as "> ")
    // and "second\rinside". A lone "\r" stays in the line.
    const Notes notes{
        {"Hola", "\n\n  first\r\n\r\nsecond\rinside  \n \n"}, {"Adiós", "bye"}, {"Otro", "x"}};
    // Sections follow catalog order, Adiós before Hola; the note for "Otro" matches no entry, so 2
    // are exported.
    const auto document = build_export_document({bare, hola()}, notes, "2025-03-07");
    EXPECT_EQ(document.exported_notes, 2u);
    const std::string& text = document.text;
    EXPECT_LT(text.find("## Adiós"), text.find("## Hola"));
    EXPECT_NE(
        text.find(
            "## Adiós\n\n- **Level:** B2\n- **Category:** Despedidas\n"
            "- **Transcription:** /a'thyos/\n- **Translation:** Goodbye\n\n**Note:**\n\n> bye\n"),
        std::string::npos)
        << "no examples section without examples";
    EXPECT_NE(text.find("**Note:**\n\n> first\n> \n> second\rinside\n\n---\n"), std::string::npos)
        << text;
}

// The file is named after today's date, and exporting twice on one day overwrites it with the same
// bytes. An export with no notes still writes, with the empty document and a count of zero.
TEST(ExportNotes, WritesTheDatedFileAndReportsWhatItWrote) {
    TempDir dir;
    const std::string date = today_string();
    const auto path = dir / ("notes_export_" + date + ".md");
    const Notes notes{{"Hola", "a"}};

    const std::optional<ExportResult> first = export_notes({hola()}, notes, dir.path);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->written);
    EXPECT_EQ(first->exported_notes, 1u);
    EXPECT_EQ(first->path, path);
    const std::string first_text = read_text(path);
    EXPECT_NE(first_text.find("*Generated: " + date + "*"), std::string::npos);

    const std::optional<ExportResult> again = export_notes({hola()}, notes, dir.path);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->written);
    EXPECT_EQ(read_text(path), first_text) << "same day, same content";

    const std::optional<ExportResult> empty = export_notes({hola()}, {}, dir.path);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->written);
    EXPECT_EQ(empty->exported_notes, 0u);
    EXPECT_EQ(read_text(path), build_export_document({hola()}, {}, date).text);
}

// A folder standing where the file should go, or a missing folder, gives a result with written
// false. With no folder at all there is no result.
TEST(ExportNotes, FailureAndMissingDirectory) {
    TempDir dir;
    std::filesystem::create_directory(dir / ("notes_export_" + today_string() + ".md"));
    for (const std::filesystem::path& blocked : {dir.path, dir / "missing"}) {
        const std::optional<ExportResult> result = export_notes({hola()}, {{"Hola", "a"}}, blocked);
        ASSERT_TRUE(result) << blocked;
        EXPECT_FALSE(result->written) << blocked;
    }
    EXPECT_FALSE(export_notes({hola()}, {{"Hola", "a"}}, std::nullopt));
}

// The date is the UTC calendar day. The last second of a day is still that day, and moments before
// 1970 read as 1970-01-01.
TEST(TodayString, UtcDateWithClockBeforeEpochAsEpoch) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point moment;
        const char* expected;
    } cases[] = {
        {sys_days{year{2025} / 3 / 7} + hours{23} + minutes{59} + seconds{59}, "2025-03-07"},
        {sys_days{year{2024} / 2 / 29}, "2024-02-29"},
        {system_clock::time_point{}, "1970-01-01"},
        {sys_days{year{1969} / 12 / 31} + hours{12}, "1970-01-01"},
        {sys_days{year{2262} / 1 / 2}, "2262-01-02"},
        {sys_days{year{1900} / 1 / 2}, "1970-01-01"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(today_string(c.moment), c.expected);
    // The file name is "notes_export_" followed by the date and ".md".
    EXPECT_EQ(export_file_name("2025-03-07"), "notes_export_2025-03-07.md");
}

} // namespace
} // namespace dravelo
