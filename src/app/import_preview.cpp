// The preview's state and its two ways out.
#include "app/import_preview.h"

#include <utility>

#include "app/dravelo_app.h"
#include "app/own_phrases.h"
#include "app/phrases_loading.h"
#include "app/state_changes.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

// Every way in ends here: the preview takes the central area, clears the empty-clipboard message
// and replaces any preview already open.
void show_preview(DraveloApp& app, ImportPreview preview) {
    take_central_area(app);
    app.clipboard_was_empty = false;
    app.import_preview = std::move(preview);
}

} // namespace

void open_import_preview(DraveloApp& app, std::string_view text, std::string source) {
    finish_loading_phrases(app, true); // rows already among them are told apart
    show_preview(app, {.source = std::move(source), .rows = sort_import_rows(text, app.catalog)});
}

void open_file_preview(DraveloApp& app, const std::filesystem::path& path) {
    finish_loading_phrases(app, true);
    // The file's name is made valid UTF-8 before it is shown as the source.
    show_preview(app, {.source = to_valid_utf8(path.filename().native()),
                       .rows = sort_import_file(path, app.catalog)});
}

void open_pasted_rows(DraveloApp& app, std::optional<std::string_view> clipboard) {
    // A missing clipboard, or one holding only whitespace, opens nothing and only sets the flag
    // for the message; a preview already open stays.
    if (!clipboard || trim(*clipboard).empty()) {
        app.clipboard_was_empty = true;
        return;
    }
    open_import_preview(app, *clipboard, {});
}

void add_previewed_phrases(DraveloApp& app) {
    if (!app.import_preview)
        return;
    // The phrases are moved out before the reset, because reset destroys the preview that holds
    // them.
    std::vector<Expression> phrases = std::move(app.import_preview->rows.phrases);
    app.import_preview.reset();
    add_own_phrases(app, std::move(phrases));
}

void cancel_import_preview(DraveloApp& app) {
    app.import_preview.reset();
}

bool apply_import_preview_keys(DraveloApp& app, const FrameInput& input) {
    if (!app.import_preview)
        return false;
    if (input.keys.escape)
        cancel_import_preview(app);
    else if (input.keys.enter && !app.import_preview->rows.phrases.empty())
        add_previewed_phrases(app);
    // True whenever a preview was open at the start, even if a key just closed it, so the caller
    // skips the frame's other keys either way.
    return true;
}

} // namespace dravelo
