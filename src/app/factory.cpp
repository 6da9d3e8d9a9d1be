// The start-up sequence after the theme and the image loader are installed.
#include "app/factory.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/selection.h"
#include "files/paths.h"
#include "practice/practice_file.h"
#include "settings/settings_reader.h"
#include "settings/speech_options_file.h"

namespace dravelo {

DraveloApp create_app(std::vector<Expression> catalog, std::optional<std::filesystem::path> base_dir,
                      std::function<void()> practice_written) {
    DraveloApp app;
    app.catalog = std::move(catalog);
    app.base_dir = std::move(base_dir);
    app.settings_file.path = settings_path(app.base_dir);
    app.notes_file.path = notes_path(app.base_dir);
    app.speech_options_file.path = speech_options_path(app.base_dir);
    DataFile practice_file; // the practice writer's from when it is made
    practice_file.path = practice_path(app.base_dir);

    remove_stale_temporaries(app.settings_file);
    remove_stale_temporaries(app.notes_file);
    remove_stale_temporaries(app.speech_options_file);
    remove_stale_temporaries(practice_file);
    app.settings = read_settings(app.settings_file);
    app.notes = read_notes(app.notes_file);
    app.speech_options = read_speech_options(app.speech_options_file);
    app.practice.record = read_practice(practice_file);
    app.practice.writer =
        std::make_unique<BackgroundWriter>(std::move(practice_file), std::move(practice_written));
    // Written only once an option changes: a run that never touches them leaves no file.
    app.last_saved_speech_options = app.speech_options;
    app.settings.auto_scroll_interval = limit_interval(app.settings.auto_scroll_interval);

    // The saved position is limited against the selection of the saved levels.
    const std::size_t saved_index = app.settings.index;
    apply_filter(app);
    const std::size_t last = app.filtered.empty() ? 0 : app.filtered.size() - 1;
    app.settings.index = std::min(saved_index, last);
    app.last_index = app.settings.index;
    return app;
}

} // namespace dravelo
