// Rows to import: which are added and which lines are refused and why, the preview's
// ways out, the clipboard and the export that reads back the same.
#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/file_writes.h"
#include "app/import_preview.h"
#include "app/own_phrases.h"
#include "app/practice_mode.h"
#include "files/paths.h"
#include "phrases/phrases_export.h"
#include "phrases/phrases_file.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::entry;

// Tests importing phrase rows. sort_import_rows and sort_import_file split a text into new phrases
// and refused lines, checked against the built-in phrases and the learner's own. The Preview
// fixture drives an app through opening a preview, keys, adding and saving. The export is read
// back through the same importer and must match. A refused line carries a 1-based line number, an
// optional reason and a column. A missing reason marks a Spanish text that is already known.
std::vector<Expression> builtin() {
    return {entry("Hola", "Hello"), entry("Gracias", "Thanks")};
}

// Keeps the input order, so comparisons check the order as well as the contents.
std::vector<std::string> spanish_of(const std::vector<Expression>& phrases) {
    std::vector<std::string> texts;
    for (const Expression& phrase : phrases)
        texts.push_back(phrase.spanish);
    return texts;
}

TEST(ImportRows, SortsRowsIntoPhrasesAndRefusedLinesInTheTextsOrder) {
    const std::vector<Expression> mine{entry("Chévere", "Cool")};
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> added;
        std::vector<RefusedLine> refused;
    } cases[] = {
        {"all good", "Buenas\tGood day\nChao\tBye\n", {"Buenas", "Chao"}, {}},
        {"the catalog's and the learner's texts",
         "Hola\tHi\nBuenas\tGood day\nChévere\tGreat\n",
         {"Buenas"},
         {{.line = 1, .reason = std::nullopt, .column = 1},
          {.line = 3, .reason = std::nullopt, .column = 1}}},
        {"the reader's reasons merged with the known texts by line",
         "Gracias\tThanks\nSin inglés\t\nBuenas\tGood day\nBuenas\tAgain\n\nChao\tBye\tC7\n",
         {"Buenas"},
         {{.line = 1, .reason = std::nullopt, .column = 1},
          {.line = 2, .reason = RowRefusal::empty_english, .column = 2},
          {.line = 4, .reason = RowRefusal::repeated_spanish, .column = 1},
          {.line = 6, .reason = RowRefusal::unknown_level, .column = 3}}},
        {"nothing at all", "", {}, {}},
    };
    for (const Case& c : cases) {
        const ImportRows rows = sort_import_rows(c.text, builtin(), mine);
        // No case refuses the whole text, not even the empty one.
        EXPECT_FALSE(rows.refusal) << c.name;
        EXPECT_EQ(spanish_of(rows.phrases), c.added) << c.name;
        EXPECT_EQ(rows.refused, c.refused) << c.name;
    }
}

TEST(ImportRows, RefusesAWholeTextOrFileThatCannotBeRead) {
    // The explicit length of 13 keeps the NUL. One NUL anywhere makes the whole text not_text,
    // even though the first row is good.
    EXPECT_EQ(sort_import_rows(std::string("Hola\tHi\n\0x\ty\n", 13), {}).refusal,
              WholeTextRefusal::not_text);
    EXPECT_EQ(sort_import_rows(std::string(max_phrase_rows_bytes + 1, 'a'), {}).refusal,
              WholeTextRefusal::too_large);

    testing::TempDir dir;
    EXPECT_EQ(sort_import_file(dir / "missing.tsv", {}).refusal, WholeTextRefusal::unreadable);
    // A folder counts as unreadable, just like a missing file.
    EXPECT_EQ(sort_import_file(dir.path, {}).refusal, WholeTextRefusal::unreadable) << "a folder";
    // A file a byte over the limit, its rows good: refused as too large, not cut short.
    const std::filesystem::path large = dir / "large.tsv";
    testing::write_text(large, "Buenas\tGood day\n");
    // The padding is zero bytes, yet the result is too_large rather than not_text. The size is
    // judged before the content.
    std::filesystem::resize_file(large, max_phrase_rows_bytes + 1);
    EXPECT_EQ(sort_import_file(large, {}).refusal, WholeTextRefusal::too_large);
    // Cuts the file back to exactly the 16 bytes of "Buenas\tGood day\n".
    std::filesystem::resize_file(large, 16);
    EXPECT_EQ(spanish_of(sort_import_file(large, {}).phrases), std::vector<std::string>{"Buenas"});
}

// Each test's app reads and writes under its own temporary folder.
struct Preview : ::testing::Test {
    testing::TempDir dir;
    DraveloApp app = create_app(builtin(), dir.path);

    // Waits for the background write, so the files are on disk before they are checked.
    void save_now() {
        write_changed_files(app);
        wait_until_written(app);
    }

    FrameInput keys(bool enter, bool escape) {
        FrameInput input;
        input.keys.enter = enter;
        input.keys.escape = escape;
        return input;
    }
};

TEST_F(Preview, NothingIsAddedOrSavedUntilTheAdd) {
    // Hola is known and Sin has no English. That leaves one phrase to add and two refused lines.
    open_import_preview(app, "Hola\tHi\nBuenas\tGood day\nSin\t\n", "rows.tsv");
    ASSERT_TRUE(app.import_preview);
    EXPECT_EQ(app.import_preview->source, "rows.tsv");
    EXPECT_EQ(app.import_preview->rows.phrases.size(), 1u);
    EXPECT_EQ(app.import_preview->rows.refused.size(), 2u);
    save_now();
    // Saving while the preview is open writes no phrases file.
    EXPECT_FALSE(std::filesystem::exists(*phrases_path(dir.path)));

    add_previewed_phrases(app);
    EXPECT_FALSE(app.import_preview);
    EXPECT_EQ(spanish_of({own_phrases(app).begin(), own_phrases(app).end()}),
              std::vector<std::string>{"Buenas"});
    // An imported row with no transcription gets one from the program.
    EXPECT_FALSE(own_phrases(app)[0].transcription.empty()) << "the program's respelling";
    save_now();
    const auto saved = parse_phrases(testing::read_text(*phrases_path(dir.path)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(spanish_of(*saved), std::vector<std::string>{"Buenas"});
}

// Escape wins over Enter. Enter with nothing to add leaves the preview open. While a preview is
// open, the keys count as taken even when nothing changes.
TEST_F(Preview, EnterAddsEscapeCancelsAndEnterWithNothingToAddWaits) {
    struct Case {
        const char* name;
        std::string text;
        bool enter, escape;
        bool still_open;
        std::size_t own_after;
    } cases[] = {
        {"Enter adds", "Buenas\tGood day\n", true, false, false, 1},
        {"Escape cancels", "Buenas\tGood day\n", false, true, false, 0},
        {"Escape wins over Enter", "Buenas\tGood day\n", true, true, false, 0},
        {"other keys leave it", "Buenas\tGood day\n", false, false, true, 0},
        {"nothing to add", "Hola\tHi\n", true, false, true, 0},
    };
    for (const Case& c : cases) {
        // A fresh app with no data folder for each case, so nothing is written and no own phrases
        // carry over.
        app = create_app(builtin(), std::nullopt);
        open_import_preview(app, c.text, {});
        EXPECT_TRUE(apply_import_preview_keys(app, keys(c.enter, c.escape))) << c.name;
        EXPECT_EQ(app.import_preview.has_value(), c.still_open) << c.name;
        EXPECT_EQ(own_phrases(app).size(), c.own_after) << c.name;
    }
    // With no preview open, apply_import_preview_keys reports the keys as not taken.
    EXPECT_FALSE(
        apply_import_preview_keys(app = create_app(builtin(), std::nullopt), keys(true, true)))
        << "no preview, no keys taken";
}

TEST_F(Preview, TheClipboardOpensItOrSaysItHoldsNoText) {
    // Both an absent clipboard and one holding only white space set clipboard_was_empty and open
    // nothing.
    for (const std::optional<std::string_view> clipboard :
         {std::optional<std::string_view>(), std::optional<std::string_view>(" \n\t\n")}) {
        open_pasted_rows(app, clipboard);
        EXPECT_FALSE(app.import_preview);
        EXPECT_TRUE(app.clipboard_was_empty);
    }
    // Comma-separated text is accepted as well as tabs. The empty source marks the clipboard.
    open_pasted_rows(app, "Buenas,Good day\n");
    ASSERT_TRUE(app.import_preview);
    EXPECT_TRUE(app.import_preview->source.empty()) << "the clipboard";
    EXPECT_FALSE(app.clipboard_was_empty);
}

// Opening a file leaves full screen and practice. The source shows the file name, not its folder.
TEST_F(Preview, ItTakesTheCentralAreaFromPracticeAndFullScreen) {
    app.fullscreen = true;
    open_practice(app);
    const std::filesystem::path file = dir / "mis frases.csv";
    testing::write_text(file, "Buenas,Good day\n");
    open_file_preview(app, file);
    ASSERT_TRUE(app.import_preview);
    EXPECT_EQ(app.import_preview->source, "mis frases.csv");
    EXPECT_FALSE(app.fullscreen);
    EXPECT_FALSE(practising(app));
}

TEST_F(Preview, ExportedPhrasesReadBackTheSame) {
    // Quotes, commas and newlines inside fields must survive the export and the read-back.
    Expression full = entry("¿Qué tal, \"amigo\"?", "How are you, \"friend\"?", Level::B2, "Vida");
    full.transcription = "keh TAHL";
    full.examples = {{"Línea uno\ny dos", "Line one\nand two"}, {"Otro", "Another"}};
    add_own_phrases(app, {full, entry("Chao", "Bye", Level::A2), entry("Vale", "OK")});
    ASSERT_EQ(own_phrases(app).size(), 3u);

    // The export is only written during the save that follows the request.
    app.phrases_export_requested = true;
    save_now();
    ASSERT_TRUE(app.last_phrases_export);
    EXPECT_TRUE(app.last_phrases_export->written);
    EXPECT_EQ(app.last_phrases_export->phrases, 3u);
    EXPECT_EQ(app.last_phrases_export->path, dir / phrases_export_name);

    // Read back into a program that has none of them yet.
    const ImportRows rows = sort_import_file(dir / phrases_export_name, builtin());
    EXPECT_TRUE(rows.refused.empty());
    EXPECT_EQ(rows.phrases,
              (std::vector<Expression>(own_phrases(app).begin(), own_phrases(app).end())));
}

// With no own phrases, the export writes no file and records a count of 0. A folder sitting at the
// export path makes the write fail: written is false, yet the count is still 1.
TEST_F(Preview, AnExportOfNoPhrasesWritesNothingAndAFailureIsTold) {
    app.phrases_export_requested = true;
    save_now();
    ASSERT_TRUE(app.last_phrases_export);
    EXPECT_EQ(app.last_phrases_export->phrases, 0u);
    EXPECT_FALSE(std::filesystem::exists(dir / phrases_export_name));

    add_own_phrases(app, {entry("Chao", "Bye")});
    std::filesystem::create_directory(dir / phrases_export_name); // cannot be replaced
    app.phrases_export_requested = true;
    save_now();
    EXPECT_FALSE(app.last_phrases_export->written);
    EXPECT_EQ(app.last_phrases_export->phrases, 1u);
}

} // namespace
} // namespace dravelo
