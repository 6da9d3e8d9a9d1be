// The frame's writes, in one place.
#include "app/file_writes.h"

#include "practice/practice_file.h"
#include "settings/settings_writer.h"
#include "settings/speech_options_file.h"

namespace dravelo {
namespace {

void save_the_notes(DraveloApp& app) {
    app.notes_save_failure = save_notes(app.notes, app.notes_file).failure;
}

// Formatting stays on the GUI thread: the writer gets a text the record can no
// longer change under it.
void save_the_practice(DraveloApp& app) {
    app.practice.writer->write(format_practice(app.practice.record));
}

// The outcome of the last write the worker finished; the one just handed over shows
// in a later frame.
void take_practice_outcome(DraveloApp& app) {
    if (const std::optional<WriteResult> result = app.practice.writer->last_result())
        app.practice.save_failure = result->failure;
}

void save_the_settings(DraveloApp& app) {
    if (const std::optional<WriteResult> result =
            save_settings_if_changed(app.settings, app.last_saved_settings, app.settings_file))
        app.settings_save_failure = result->failure;
}

void save_the_speech_options(DraveloApp& app) {
    if (const std::optional<WriteResult> result = save_speech_options_if_changed(
            app.speech_options, app.last_saved_speech_options, app.speech_options_file))
        app.speech_options_save_failure = result->failure;
}

} // namespace

void write_changed_files(DraveloApp& app) {
    if (app.notes_changed) {
        app.notes_changed = false;
        save_the_notes(app);
    }
    if (app.practice.record_changed) {
        app.practice.record_changed = false;
        save_the_practice(app);
    }
    take_practice_outcome(app);
    if (app.export_requested) {
        app.export_requested = false;
        // Without a directory to write to, the previous outcome stays on screen.
        if (std::optional<ExportResult> result = export_notes(app.catalog, app.notes, app.base_dir))
            app.last_export = std::move(*result);
    }
    save_the_settings(app);
    save_the_speech_options(app);
}

void wait_until_written(DraveloApp& app) {
    app.practice.writer->finish();
    take_practice_outcome(app);
}

void write_unsaved_files(DraveloApp& app) {
    if (app.notes_save_failure)
        save_the_notes(app);
    wait_until_written(app);
    if (app.practice.save_failure) {
        save_the_practice(app);
        wait_until_written(app);
    }
    if (app.settings_save_failure) {
        app.last_saved_settings.reset(); // so that the same values are written again
        save_the_settings(app);
    }
    if (app.speech_options_save_failure) {
        app.last_saved_speech_options.reset();
        save_the_speech_options(app);
    }
}

} // namespace dravelo
