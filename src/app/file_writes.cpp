// The frame's writes, in one place. Each file's text is made here, on the GUI thread,
// so that its writer gets a text the state can no longer change under it.
#include "app/file_writes.h"

#include <utility>

#include "app/own_phrases.h"
#include "app/phrases_loading.h"
#include "files/paths.h"
#include "phrases/phrases_file.h"
#include "practice/practice_file.h"
#include "settings/pack_options_file.h"
#include "settings/settings_writer.h"
#include "settings/speech_options_file.h"
#include "settings/study_options_file.h"

namespace dravelo {
namespace {

// Each file with the text of what it holds now.
struct FileText {
    // Used by save_everything to say which file stayed unsaved.
    FileKind kind;
    SavedFile* file;
    // The lambdas below capture nothing, so each converts to this plain function pointer; given
    // the current state, it makes the file's text anew.
    std::string (*text)(const DraveloApp& app);
};

// Built afresh on each call, holding pointers into `app`. Its order (notes, settings, speech,
// study, practice, phrases, pack options) is the order in which failed saves are retried and
// listed.
std::vector<FileText> every_file(DraveloApp& app) {
    return {
        {FileKind::notes, &app.notes_file,
         [](const DraveloApp& a) { return format_notes(a.notes); }},
        {FileKind::settings, &app.settings_file,
         [](const DraveloApp& a) { return format_settings(a.settings); }},
        {FileKind::speech_options, &app.speech_options_file,
         [](const DraveloApp& a) { return format_speech_options(a.speech_options); }},
        {FileKind::study_options, &app.study_options_file,
         [](const DraveloApp& a) { return format_study_options(a.study_options); }},
        {FileKind::practice, &app.practice.file,
         [](const DraveloApp& a) { return format_practice(a.practice.record); }},
        {FileKind::phrases, &app.phrases_file,
         [](const DraveloApp& a) { return format_phrases(own_phrases(a)); }},
        {FileKind::pack_options, &app.pack_options_file,
         [](const DraveloApp& a) { return format_pack_options(a.pack_options); }},
    };
}

// export_notes gives no result when there is no folder; a result, success or failure, replaces the
// outcome shown.
void export_into(const DraveloApp& app, const std::optional<std::filesystem::path>& folder,
                 std::optional<ExportResult>& outcome) {
    // Without a directory to write to, the previous outcome stays on screen.
    if (std::optional<ExportResult> result = export_notes(app.catalog, app.notes, folder))
        outcome = std::move(*result);
}

} // namespace

void write_changed_files(DraveloApp& app) {
    // The exports and the closing question need every phrase of the learner's.
    if (app.export_requested || app.phrases_export_requested || app.closing.try_again ||
        app.closing.export_to_home)
        finish_loading_phrases(app, true);
    // std::exchange clears each flag as it is read, so one change is handed over only once.
    if (std::exchange(app.notes_changed, false))
        save(app.notes_file, format_notes(app.notes));
    if (std::exchange(app.practice.record_changed, false))
        save(app.practice.file, format_practice(app.practice.record));
    if (std::exchange(app.phrases_changed, false))
        save(app.phrases_file, format_phrases(own_phrases(app)));
    save_if_changed(app.settings_file, format_settings(app.settings));
    save_if_changed(app.speech_options_file, format_speech_options(app.speech_options));
    save_if_changed(app.study_options_file, format_study_options(app.study_options));
    save_if_changed(app.pack_options_file, format_pack_options(app.pack_options));
    // Outcomes are taken for every file, including those handed nothing this frame, so a write
    // finished in the background still reaches the screen.
    for (const FileText& file : every_file(app))
        take_outcome(*file.file);
    if (std::exchange(app.export_requested, false))
        export_into(app, app.base_dir, app.last_export);
    if (std::exchange(app.phrases_export_requested, false)) {
        if (std::optional<PhrasesExport> result = export_phrases(own_phrases(app), app.base_dir))
            app.last_phrases_export = std::move(*result);
    }
    // Runs after this frame's saves have been handed over, so a retry waits on them too.
    act_on_close_choices(app);
}

void wait_until_written(DraveloApp& app) {
    for (const FileText& file : every_file(app))
        wait_until_written(*file.file);
}

// Waiting first makes each file's failure final before deciding whether to retry.
std::vector<UnsavedFile> save_everything(DraveloApp& app) {
    finish_loading_phrases(app, true);
    wait_until_written(app);
    std::vector<UnsavedFile> unsaved;
    for (const FileText& file : every_file(app)) {
        if (!file.file->failure)
            continue;
        // The text is made again from the current state, not the text that failed.
        save(*file.file, file.text(app));
        wait_until_written(*file.file);
        // Each file is waited for right after its retry, so only a failure of this last attempt is
        // listed.
        if (file.file->failure)
            unsaved.push_back({file.kind, file.file->path, *file.file->failure});
    }
    return unsaved;
}

bool close_when_saved(DraveloApp& app) {
    app.closing.unsaved = save_everything(app);
    // The window stays open and asks whenever at least one file is still unsaved.
    app.closing.asking = !app.closing.unsaved.empty();
    return !app.closing.asking;
}

void act_on_close_choices(DraveloApp& app) {
    Closing& closing = app.closing;
    // std::exchange clears each choice as it is read, so it is acted on once; the program ends
    // only when the retry left nothing unsaved, and otherwise the question stays with the new
    // list.
    if (std::exchange(closing.try_again, false) && close_when_saved(app))
        closing.end_now = true;
    // The export outcome goes into closing.exported, so the closing window can show it, apart from
    // the export outcome shown elsewhere.
    if (std::exchange(closing.export_to_home, false))
        export_into(app, home_dir(), closing.exported);
    if (std::exchange(closing.quit_unsaved, false))
        closing.end_now = true;
    // Keep working only stops the asking; the unsaved list and any failures stay as they are.
    if (std::exchange(closing.keep_working, false))
        closing.asking = false;
}

} // namespace dravelo
