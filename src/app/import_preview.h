// The preview of rows to import, which takes the central area: what would be added
// and every line that would not, before anything is added or saved.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/frame_input.h"
#include "app/import_rows.h"

namespace dravelo {

struct DraveloApp;

struct ImportPreview {
    std::string source; // the file's name; empty for the clipboard
    ImportRows rows;
};

// Opens the preview of the rows in `text`, sorted against the catalog and the learner's
// phrases; `source` names the file, empty for the clipboard. Like the phrase form, it
// closes the practice screen and leaves full-screen mode.
void open_import_preview(DraveloApp& app, std::string_view text, std::string source);

// The preview of a file dropped on the window, read up to the reader's limit.
void open_file_preview(DraveloApp& app, const std::filesystem::path& path);

// The preview of the clipboard's text; without any, a message in its place.
void open_pasted_rows(DraveloApp& app, std::optional<std::string_view> clipboard);

// Adds the previewed phrases, which are saved after drawing, and closes the preview.
void add_previewed_phrases(DraveloApp& app);
void cancel_import_preview(DraveloApp& app);

// While the preview shows: Enter adds, Escape cancels. True when it shows, and the keys
// then do nothing else.
bool apply_import_preview_keys(DraveloApp& app, const FrameInput& input);

} // namespace dravelo
