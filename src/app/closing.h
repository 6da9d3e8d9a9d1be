// What closing the window waits for: every file saved, or the user's choice.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "files/file_io.h"
#include "files/file_kind.h"
#include "notes/notes_export.h"

namespace dravelo {

// A file whose last save failed, even when tried again as the window closed.
struct UnsavedFile {
    FileKind kind;
    std::optional<std::filesystem::path> path; // none: there is no folder to write in
    WriteFailure why;
};

struct Closing {
    // The window was asked to close while files are unsaved: it stays, and asks.
    bool asking = false;
    std::vector<UnsavedFile> unsaved;
    // The choices made in this frame, acted on after drawing.
    bool try_again = false;
    bool export_to_home = false;
    bool quit_unsaved = false;
    bool keep_working = false;
    std::optional<ExportResult> exported; // the last export to the home folder
    bool end_now = false;                 // everything is saved, or the user gave up on it
};

} // namespace dravelo
