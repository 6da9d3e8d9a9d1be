// A data file of ours as the GUI thread sees it: written on a thread of its own, with
// how its last write went.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "files/file_io.h"

namespace dravelo {

// Known only where it is made: its thread headers stay out of the many files that hold
// a saved file.
class BackgroundWriter;

struct SavedFile {
    SavedFile();
    SavedFile(SavedFile&&) noexcept;
    SavedFile& operator=(SavedFile&&) noexcept;
    ~SavedFile(); // waits until the last text handed over is written

    // None: there is no folder to write in, and every save fails as such.
    std::unique_ptr<BackgroundWriter> writer;
    std::optional<std::filesystem::path> path; // where it is written, for the screen to tell
    // Why the last finished write failed, as the frame last looked; none once one succeeds.
    std::optional<WriteFailure> failure;
    // The file held something that could not be loaded: it is kept aside before the
    // first write, under the name given here once a write has done it.
    bool found_unloadable = false;
    std::optional<std::filesystem::path> set_aside_as;
    // The text `save_if_changed` last handed over, or that of the values start-up read,
    // so that values left as they were are never written.
    std::string last_text;
};

// A saved file for `file`, whose writer calls `on_written` on its thread after each write.
SavedFile saved_file(DataFile file, std::function<void()> on_written = {});

// Hands the file's whole new text to its writer; the GUI thread does not wait.
void save(SavedFile& file, std::string text);

// Hands the text over when it differs from the one last handed over: a failed write
// counts as handed over, and is tried again after the next change or as the window
// closes. For small files, whose text is cheaper to make each frame than to track.
void save_if_changed(SavedFile& file, std::string text);

// Takes the outcome of the last write the writer finished; the one just handed over
// shows in a later frame.
void take_outcome(SavedFile& file);

// Waits until the last text handed over is written (or refused), and takes the outcome.
void wait_until_written(SavedFile& file);

} // namespace dravelo
