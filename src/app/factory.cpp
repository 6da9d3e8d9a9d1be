// The start-up sequence after the theme and the image loader are installed.
#include "app/factory.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <utility>

#include "app/phrase_pack.h"
#include "app/phrases_loading.h"
#include "app/selection.h"
#include "files/paths.h"
#include "practice/practice_file.h"
#include "settings/pack_options_file.h"
#include "settings/settings_reader.h"
#include "settings/speech_options_file.h"
#include "settings/study_options_file.h"

namespace dravelo {
namespace {

// Two 32-bit draws fill one 64-bit seed, the first in the high half.
std::uint64_t seed_from_system() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

} // namespace

DraveloApp create_app(std::vector<Expression> catalog,
                      std::optional<std::filesystem::path> base_dir,
                      const std::function<void()>& file_written,
                      std::vector<Expression> (*load_pack)()) {
    DraveloApp app;
    app.catalog = std::move(catalog);
    app.base_dir = std::move(base_dir);
    app.shuffle_seed = seed_from_system();
    DataFile settings_file{settings_path(app.base_dir)};
    DataFile notes_file{notes_path(app.base_dir)};
    DataFile speech_options_file{speech_options_path(app.base_dir)};
    DataFile study_options_file{study_options_path(app.base_dir)};
    DataFile practice_file{practice_path(app.base_dir)};
    DataFile phrases_file{phrases_path(app.base_dir)};
    DataFile pack_options_file{pack_options_path(app.base_dir)};
    // Leftover temporaries of all seven files are removed before any of them is read.
    for (const DataFile* file :
         {&settings_file, &notes_file, &speech_options_file, &study_options_file, &practice_file,
          &phrases_file, &pack_options_file})
        remove_stale_temporaries(*file);
    // Counted before the pack or the learner's phrases can join, so at this point it is the size
    // of the catalog passed in.
    app.builtin_count = app.catalog.size();
    app.settings = read_settings(settings_file);
    app.notes = read_notes(notes_file);
    app.speech_options = read_speech_options(speech_options_file);
    app.study_options = read_study_options(study_options_file);
    app.pack_options = read_pack_options(pack_options_file);
    app.practice.record = read_practice(practice_file);
    // phrases.json is moved into the loader rather than into a saved file here, as its reading may
    // still be going on after start-up.
    start_loading_phrases(app, std::move(phrases_file), file_written);
    // Each file's writer takes it with what reading found, a file to set aside included.
    app.settings_file = saved_file(std::move(settings_file), file_written);
    app.notes_file = saved_file(std::move(notes_file), file_written);
    app.speech_options_file = saved_file(std::move(speech_options_file), file_written);
    app.study_options_file = saved_file(std::move(study_options_file), file_written);
    app.practice.file = saved_file(std::move(practice_file), file_written);
    app.pack_options_file = saved_file(std::move(pack_options_file), file_written);
    // Written only once an option changes: a run that never touches them leaves no file.
    app.speech_options_file.last_text = format_speech_options(app.speech_options);
    app.study_options_file.last_text = format_study_options(app.study_options);
    app.pack_options_file.last_text = format_pack_options(app.pack_options);
    // An interval read from the file is brought into range before anything uses it.
    app.settings.auto_scroll_interval = limit_interval(app.settings.auto_scroll_interval);

    // The saved position is limited against the selection of the saved levels.
    const std::size_t saved_index = app.settings.index;
    // The pack joins before the filter runs, so the first selection and the limit below include
    // its entries.
    if (app.pack_options.a2_b2)
        set_pack(app, true, load_pack());
    apply_filter(app);
    // For example, a saved index of 40 with 25 entries in the selection gives 24; an empty
    // selection gives 0.
    const std::size_t last = app.filtered.empty() ? 0 : app.filtered.size() - 1;
    app.settings.index = std::min(saved_index, last);
    app.last_index = app.settings.index;
    // The unlimited saved index and the first card's text are kept for the loader, so the position
    // can be judged again once the learner's phrases have arrived.
    app.phrases_loading.saved_index = saved_index;
    // With an empty selection there is no card, and first_card is left as it was.
    if (const Expression* card = browse_card(app))
        app.phrases_loading.first_card = card->spanish;
    return app;
}

} // namespace dravelo
