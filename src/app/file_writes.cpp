// The frame's writes, in one place.
#include "app/file_writes.h"

#include "settings/settings_writer.h"

namespace dravelo {

void write_changed_files(DraveloApp& app) {
    if (app.notes_changed) {
        app.notes_changed = false;
        app.notes_saved = save_notes(app.notes, app.notes_file);
    }
    if (app.export_requested) {
        app.export_requested = false;
        // Without a directory to write to, the previous outcome stays on screen.
        if (std::optional<ExportResult> result = export_notes(app.catalog, app.notes, app.base_dir))
            app.last_export = std::move(*result);
    }
    save_settings_if_changed(app.settings, app.last_saved_settings, app.settings_file);
}

} // namespace dravelo
