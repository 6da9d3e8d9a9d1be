// What the frame hands to the file writers, and what closing the window waits for.
#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/file_writes.h"
#include "notes/notes_store.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "settings/speech_options_file.h"
#include "support/environment.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::TempDir;
using testing::write_text;

// A frame's writes, waited for as if the writers' event woke the next frame.
void frame_writes(DraveloApp& app) {
    // write_changed_files hands each changed file to its writer, and wait_until_written waits for
    // those writes to finish, so the checks after a frame see the disk as the writers left it.
    write_changed_files(app);
    wait_until_written(app);
}

DraveloApp app_in(const std::filesystem::path& folder) {
    return create_app({testing::entry("Hola", "Hello"), testing::entry("Adiós", "Goodbye")},
                      folder);
}

// A write shows as the file appearing again after its removal.
bool rewrote(DraveloApp& app, const std::filesystem::path& file) {
    // Removing the file first makes a write visible even when it would put back the same bytes.
    std::filesystem::remove(file);
    frame_writes(app);
    return std::filesystem::exists(file);
}

TEST(FrameWrites, SettingsAreWrittenWhenAValueChangedAndOnlyThen) {
    TempDir dir;
    DraveloApp app = app_in(dir.path);
    const std::filesystem::path file = dir / "settings.json";
    EXPECT_TRUE(rewrote(app, file)) << "the first frame always writes";
    EXPECT_EQ(read_text(file), format_settings(app.settings));
    EXPECT_FALSE(rewrote(app, file));

    // A value flipped and restored before the frame equals what was last written, so nothing is
    // written: a change is judged by value, not by assignment.
    app.settings.show_translation = false;
    app.settings.show_translation = true; // flipped and back within a frame
    EXPECT_FALSE(rewrote(app, file));
    // The same levels in another order count as a change, so active_levels is compared in order.
    app.settings.active_levels = {Level::A2, Level::A1, Level::B1,
                                  Level::B2}; // same levels, other order
    EXPECT_TRUE(rewrote(app, file));
    app.settings.index = 1;
    EXPECT_TRUE(rewrote(app, file));
    EXPECT_EQ(parse_settings(read_text(file)), app.settings);
}

TEST(FrameWrites, ListeningOptionsAreWrittenOnlyOnceChangedAndAnUnusableFileIsKeptFirst) {
    TempDir dir;
    // Cut-off JSON: the options cannot be loaded, yet the file is left untouched until an option
    // changes.
    write_text(dir / "speech.json", "{\"slow_speech\": tru");
    DraveloApp app = app_in(dir.path);
    frame_writes(app);
    EXPECT_EQ(read_text(dir / "speech.json"), "{\"slow_speech\": tru")
        << "untouched until a change";

    app.speech_options.read_aloud = true;
    frame_writes(app);
    // The rewrite holds both options in this layout, and the cut-off content survives as exactly
    // one set-aside copy.
    EXPECT_EQ(read_text(dir / "speech.json"),
              "{\n  \"slow_speech\": false,\n  \"read_aloud\": true\n}");
    EXPECT_EQ(testing::set_aside_copies(dir.path, "speech.json"),
              std::vector<std::string>{"{\"slow_speech\": tru"});
    // After that write, a frame with no change writes nothing more.
    EXPECT_FALSE(rewrote(app, dir / "speech.json"));
}

TEST(FrameWrites, NotesAreWrittenWhenTheEditorChangedThem) {
    TempDir dir;
    DraveloApp app = app_in(dir.path);
    EXPECT_FALSE(rewrote(app, dir / "comments.json")) << "no change, no file";
    change_note(app.notes, "Hola", "informal 😀");
    // The frame writes notes only when notes_changed is set, and it clears the flag once the notes
    // are handed over.
    app.notes_changed = true;
    frame_writes(app);
    EXPECT_EQ(parse_notes(read_text(dir / "comments.json")), app.notes);
    EXPECT_FALSE(app.notes_changed);
    EXPECT_FALSE(rewrote(app, dir / "comments.json"));
}

// A failed write counts as handed over: the disk is tried again at the next change, or
// as the window closes, not in every frame.
TEST(FrameWrites, AFailedWriteIsShownAndTriedAgainAtTheNextChange) {
    TempDir dir;
    DraveloApp app = app_in(dir / "later");
    frame_writes(app);
    // The failure stays recorded on settings_file for the screen. The next frame does not retry
    // even after the folder appears, because nothing changed.
    EXPECT_EQ(app.settings_file.failure, WriteFailure::folder_missing);
    std::filesystem::create_directory(dir / "later");
    frame_writes(app);
    EXPECT_FALSE(std::filesystem::exists(dir / "later" / "settings.json"))
        << "nothing changed since";
    EXPECT_EQ(app.settings_file.failure, WriteFailure::folder_missing) << "still told";
    app.settings.index = 1;
    frame_writes(app);
    // A new change retries the write, and success clears the recorded failure.
    EXPECT_EQ(app.settings_file.failure, std::nullopt);
    EXPECT_EQ(parse_settings(read_text(dir / "later" / "settings.json")), app.settings);
}

TEST(FrameWrites, WithoutAFolderEverySaveFailsAsSuch) {
    DraveloApp app = create_app({testing::entry("Hola")}, std::nullopt);
    change_note(app.notes, "Hola", "x");
    app.notes_changed = true;
    frame_writes(app);
    // With no folder both files fail as no_folder: the notes because they changed, the settings
    // because the first frame always writes.
    EXPECT_EQ(app.notes_file.failure, WriteFailure::no_folder);
    EXPECT_EQ(app.settings_file.failure, WriteFailure::no_folder);
}

// Closing: every writer is waited for, what failed is tried once more, and the window
// stays only while something is still unsaved.
TEST(Closing, TheWindowClosesWhenEverythingIsSavedOrOnceMoreTried) {
    TempDir dir;
    DraveloApp app = app_in(dir / "later");
    change_note(app.notes, "Hola", "typed while the disk refused");
    app.notes_changed = true;
    frame_writes(app);
    ASSERT_EQ(app.notes_file.failure, WriteFailure::folder_missing);

    std::filesystem::create_directory(dir / "later");
    // close_when_saved waits for every writer, retries what failed and returns true once
    // everything is on disk. Settings appear too, since their earlier write had failed as well.
    EXPECT_TRUE(close_when_saved(app)) << "saved by the last attempt";
    EXPECT_FALSE(app.closing.asking);
    EXPECT_EQ(parse_notes(read_text(dir / "later" / "comments.json")), app.notes);
    EXPECT_EQ(parse_settings(read_text(dir / "later" / "settings.json")), app.settings);

    std::filesystem::remove(dir / "later" / "comments.json");
    // With nothing pending, closing writes no file, so the removed notes stay removed.
    EXPECT_TRUE(close_when_saved(app));
    EXPECT_FALSE(std::filesystem::exists(dir / "later" / "comments.json"))
        << "nothing left to write";
}

TEST(Closing, UnsavedFilesKeepTheWindowAndTellWhatWhereAndWhy) {
    TempDir dir;
    DraveloApp app = app_in(dir / "gone");
    change_note(app.notes, "Hola", "the last words");
    app.notes_changed = true;
    app.speech_options.slow_speech = true;
    frame_writes(app);

    EXPECT_FALSE(close_when_saved(app));
    EXPECT_TRUE(app.closing.asking);
    // Each unsaved entry gives the kind, the path and the failure. The order is notes, settings,
    // speech options, and unchanged practice data is absent.
    ASSERT_EQ(app.closing.unsaved.size(), 3u)
        << "notes, settings, listening options; practice unchanged";
    EXPECT_EQ(app.closing.unsaved[0].kind, FileKind::notes);
    EXPECT_EQ(app.closing.unsaved[0].path, dir / "gone" / "comments.json");
    EXPECT_EQ(app.closing.unsaved[0].why, WriteFailure::folder_missing);
    EXPECT_EQ(app.closing.unsaved[1].kind, FileKind::settings);
    EXPECT_EQ(app.closing.unsaved[2].kind, FileKind::speech_options);

    // Try again, with the disk back.
    std::filesystem::create_directory(dir / "gone");
    // try_again is a request read by the next frame, which retries the writes and sets end_now
    // when all succeed.
    app.closing.try_again = true;
    frame_writes(app);
    EXPECT_TRUE(app.closing.end_now);
    EXPECT_EQ(parse_notes(read_text(dir / "gone" / "comments.json")), app.notes);
}

TEST(Closing, TheNotesCanBeExportedToTheHomeFolderAndTheUserMayQuitOrGoBack) {
    TempDir dir;
    std::filesystem::create_directory(dir / "home");
    // HOME points at a folder of the test, since the export goes to the home folder.
    const testing::ScopedVariable home("HOME", (dir / "home").string());

    DraveloApp app = app_in(dir / "gone");
    change_note(app.notes, "Hola", "the last words");
    app.notes_changed = true;
    frame_writes(app);
    ASSERT_FALSE(close_when_saved(app));

    // The export is carried out in the next frame. It leaves the dialog open, since the notes' own
    // file is still unsaved.
    app.closing.export_to_home = true;
    frame_writes(app);
    ASSERT_TRUE(app.closing.exported);
    EXPECT_TRUE(app.closing.exported->written);
    EXPECT_EQ(app.closing.exported->path.parent_path(), dir / "home");
    EXPECT_NE(read_text(app.closing.exported->path).find("the last words"), std::string::npos);
    EXPECT_TRUE(app.closing.asking) << "still unsaved in their own file";
    EXPECT_FALSE(app.closing.end_now);

    // keep_working closes the dialog without ending the program. After closing is asked for again,
    // quit_unsaved ends it with the notes still unsaved.
    app.closing.keep_working = true;
    frame_writes(app);
    EXPECT_FALSE(app.closing.asking);
    EXPECT_FALSE(app.closing.end_now);

    ASSERT_FALSE(close_when_saved(app));
    app.closing.quit_unsaved = true;
    frame_writes(app);
    EXPECT_TRUE(app.closing.end_now);
}

} // namespace
} // namespace dravelo
