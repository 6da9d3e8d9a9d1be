// The notes file: reading, the canonical format and the note change.
#include <gtest/gtest.h>

#include "notes/notes_store.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::TempDir;
using testing::write_text;

// An empty map still writes the notes member as an empty object, with no newline after the final
// brace; the second check fixes the two-space indentation.
TEST(NotesFormat, WrittenByteExact) {
    EXPECT_EQ(format_notes({}), "{\n  \"notes\": {}\n}");
    const Notes notes{{"Hola", "Hello, how are you?"},
                      {"Buenos días", "Good morning, Mrs. García."}};
    // Members come in the map's order, which is byte order.
    EXPECT_EQ(format_notes(notes), R"({
  "notes": {
    "Buenos días": "Good morning, Mrs. García.",
    "Hola": "Hello, how are you?"
  }
})");
}

TEST(NotesFormat, EscapedTextReadsBackUnchanged) {
    // The first note holds each character the writer must escape: quotes, a newline, a tab, a
    // backslash and a carriage return; the second keeps its surrounding spaces through the round
    // trip.
    const Notes notes{{"Dijo \"sí\"", "línea 1\nlínea \"2\"\t\\ ¿vale?\r\n"},
                      {"Vacío", "  spaced  "}};
    const std::string text = format_notes(notes);
    // Only those characters are escaped: the accented letters and the inverted question mark are
    // written as they are.
    EXPECT_NE(text.find(R"("línea 1\nlínea \"2\"\t\\ ¿vale?\r\n")"), std::string::npos);
    EXPECT_EQ(parse_notes(text), notes);
}

// Across these cases, a document is an object with one notes member of string values, or an array
// of exactly one such object; a key repeated within the notes takes its later value, but a repeat
// anywhere else rejects the document.
TEST(NotesReader, AcceptedAndRejectedDocuments) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<Notes> expected;
    } cases[] = {
        {"empty notes", R"({"notes": {}})", Notes{}},
        {"later repeat wins", R"({"notes": {"Hola": "first", "Adiós": "x", "Hola": "second"}})",
         Notes{{"Hola", "second"}, {"Adiós", "x"}}},
        {"extra top-level key", R"({"version": 2, "notes": {"Hola": "a"}})", Notes{{"Hola", "a"}}},
        {"array form", R"([{"Hola": "a"}])", Notes{{"Hola", "a"}}},
        {"later repeat wins in array form", R"([{"Hola": "first", "Hola": "second"}])",
         Notes{{"Hola", "second"}}},
        {"same key in an extra record", R"({"meta": {"Hola": 1}, "notes": {"Hola": "a"}})",
         Notes{{"Hola", "a"}}},
        {"repeated extra key", R"({"version": 1, "version": 2, "notes": {"Hola": "a"}})",
         std::nullopt},
        {"repeated key in an extra record", R"({"meta": {"a": 1, "a": 2}, "notes": {}})",
         std::nullopt},
        {"null note", R"({"notes": {"Hola": null}})", std::nullopt},
        {"number note", R"({"notes": {"Hola": 1}})", std::nullopt},
        {"second notes key", R"({"notes": {}, "notes": {}})", std::nullopt},
        {"notes missing", R"({"other": {}})", std::nullopt},
        {"notes not an object", R"({"notes": []})", std::nullopt},
        {"trailing text", R"({"notes": {}} x)", std::nullopt},
        {"array of two", R"([{}, {}])", std::nullopt},
        {"top-level string", R"("notes")", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_notes(c.text), c.expected) << c.name;
}

// A missing file gives no notes and nothing to set aside; an existing file that fails to parse
// also gives no notes but is flagged, so the next save moves it aside before writing.
TEST(NotesReader, FileFallsBackToNoNotesAndKeepsUnusableFiles) {
    TempDir dir;
    DataFile missing{dir / "comments.json", false};
    EXPECT_TRUE(read_notes(missing).empty());
    EXPECT_FALSE(missing.set_aside_before_write);

    write_text(dir / "comments.json", R"({"notes": {"Hola": null}})");
    DataFile corrupt{dir / "comments.json", false};
    EXPECT_TRUE(read_notes(corrupt).empty());
    EXPECT_TRUE(corrupt.set_aside_before_write);

    // \xC3 is a UTF-8 lead byte with no continuation byte after it, so the note is not valid UTF-8
    // even though the JSON is well formed.
    write_text(dir / "comments.json", "{\"notes\": {\"Hola\": \"\xC3\"}}");
    DataFile not_utf8{dir / "comments.json", false};
    EXPECT_TRUE(read_notes(not_utf8).empty());
    EXPECT_TRUE(not_utf8.set_aside_before_write);

    write_text(dir / "comments.json", R"({"notes": {"Hola": "  a  "}})");
    DataFile valid{dir / "comments.json", false};
    EXPECT_EQ(read_notes(valid), (Notes{{"Hola", "  a  "}}));
}

TEST(NoteChange, StoresUntrimmedRemovesBlankAndAlwaysSaves) {
    TempDir dir;
    DataFile file{dir / "comments.json", false};
    Notes notes;
    struct Step {
        const char* key;
        const char* text;
        Notes expected;
    } steps[] = {
        {"Hola", "a", {{"Hola", "a"}}},
        {"Hola", "", {}},
        {"Adiós", " \n\t\u3000 ", {}}, // blank notes are never stored
        {"Adiós", "  see you  ", {{"Adiós", "  see you  "}}},
        {"Nada", "", {{"Adiós", "  see you  "}}}, // removing a missing key still saves
    };
    // The blank step includes the ideographic space U+3000, so whitespace beyond ASCII also counts
    // as blank; text that is not blank is stored untrimmed.
    for (const Step& step : steps) {
        // Removing the file first means each read-back shows only this step's save, so a step
        // whose save skipped writing would fail.
        std::filesystem::remove(dir / "comments.json");
        change_note(notes, step.key, step.text);
        EXPECT_TRUE(save_notes(notes, file).written());
        EXPECT_EQ(notes, step.expected) << step.key << " / " << step.text;
        EXPECT_EQ(read_text(dir / "comments.json"), format_notes(step.expected)) << step.key;
    }
}

TEST(NoteChange, FirstSaveKeepsAnUnreadableFile) {
    TempDir dir;
    // The comma after the last member makes the file unreadable, so read_notes returns no notes
    // and marks the file to be set aside.
    write_text(dir / "comments.json", R"({"notes": {"Hola": "hand edited", }})");
    DataFile file{dir / "comments.json", false};
    Notes notes = read_notes(file);
    change_note(notes, "Hola", "new");
    EXPECT_TRUE(save_notes(notes, file).written());
    EXPECT_EQ(read_text(dir / "comments.json"), format_notes({{"Hola", "new"}}));
    bool kept = false;
    // The hand-edited original must survive byte for byte in a file whose name starts with
    // comments.json.corrupt-; the rest of that name is not checked.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path))
        kept |= entry.path().filename().string().starts_with("comments.json.corrupt-") &&
                read_text(entry.path()) == R"({"notes": {"Hola": "hand edited", }})";
    EXPECT_TRUE(kept);
}

TEST(NoteChange, WithoutALocationTheMapStillChanges) {
    DataFile nowhere;
    Notes notes;
    change_note(notes, "Hola", "a");
    // A default DataFile has no folder, so the save fails with no_folder, while change_note has
    // already changed the map in memory.
    EXPECT_EQ(save_notes(notes, nowhere).failure, WriteFailure::no_folder);
    EXPECT_EQ(notes, (Notes{{"Hola", "a"}}));
}

} // namespace
} // namespace dravelo
