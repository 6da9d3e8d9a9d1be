// The start-up sequence after the theme and the image loader are installed.
#include "app/factory.h"

#include <algorithm>

#include "app/selection.h"
#include "settings/settings_location.h"
#include "settings/settings_reader.h"

namespace dravelo {

DraveloApp create_app(std::vector<Expression> catalog, std::optional<std::filesystem::path> base_dir) {
    DraveloApp app;
    app.catalog = std::move(catalog);
    app.base_dir = std::move(base_dir);
    app.settings_file.path = settings_path(app.base_dir);
    app.notes_file.path = notes_path(app.base_dir);

    remove_stale_temporaries(app.settings_file);
    remove_stale_temporaries(app.notes_file);
    const Settings settings = read_settings(app.settings_file);
    app.notes = read_notes(app.notes_file);

    app.ui_language = settings.ui_language;
    app.show_transcription = settings.show_transcription;
    app.show_translation = settings.show_translation;
    app.active_levels = settings.active_levels;
    app.auto_scroll = settings.auto_scroll;
    app.auto_scroll_interval = limit_interval(settings.auto_scroll_interval);

    // The saved position is limited against the selection of the saved levels.
    apply_filter(app);
    const std::size_t last = app.filtered.empty() ? 0 : app.filtered.size() - 1;
    app.index = std::min(settings.index, last);
    app.last_index = app.index;
    return app;
}

} // namespace dravelo
