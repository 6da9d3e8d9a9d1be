// What one keystroke costs before the next frame can show it: refiltering the
// catalog for a search text, also with 50,000 phrases of the learner's after it, and
// saving the notes after one note changed; and how long that note takes to be durably
// on disk.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/dravelo_app.h"
#include "app/factory.h"
#include "app/heap_policy.h"
#include "app/own_phrases.h"
#include "app/selection.h"
#include "data/catalog.h"
#include "files/paths.h"
#include "files/saved_file.h"
#include "learner_phrases.h"
#include "notes/notes_store.h"
#include "repeated_catalog.h"
#include "support/temp_dir.h"
#include "text/unicode.h"

namespace dravelo::bench {
namespace {

using testing::TempDir;

// The search for `query` over the catalog of `app`, timed.
void time_filter(benchmark::State& state, DraveloApp& app, const char* query) {
    app.search_text = query;
    for (auto _ : state) {
        apply_filter(app);
        benchmark::DoNotOptimize(app.filtered.data());
    }
    state.counters["entries"] = static_cast<double>(app.catalog.size());
    state.counters["matches"] = static_cast<double>(app.filtered.size());
}

// Argument 0: how many times the shipped catalog is repeated; argument 1, whether the
// A2 to B2 pack follows it.
void filter(benchmark::State& state, const char* query) {
    DraveloApp app;
    app.catalog = repeated_catalog(static_cast<std::size_t>(state.range(0)), state.range(1) != 0);
    time_filter(state, app, query);
}

// The shipped catalog followed by 50,000 phrases of the learner's, as start-up makes it.
void filter_own_phrases(benchmark::State& state, const char* query) {
    const std::vector<Expression> builtin = load_embedded_catalog();
    DraveloApp app = create_app(builtin, std::nullopt);
    add_own_phrases(app, learner_phrases(many_phrases, builtin));
    time_filter(state, app, query);
}

// A note of exactly `length` code points, with the accents a learner would type.
std::string note_text(std::size_t length, char last) {
    const std::string sentence = "Se dice así en la calle; ojo con la ñ y el acento de «canción». ";
    std::string text;
    while (count_code_points(text) < length)
        text += sentence;
    text = std::string(first_code_points(text, length - 1));
    return text + last;
}

// One change to one note with every catalog entry holding a note, saved as the frame
// saves it: the whole file formatted and handed to the background writer. `on_disk`
// false: what the GUI thread spends, the change, formatting and the hand-over; the
// writer is idle at each keystroke, as between keys typed apart, and waiting for it is
// left out of the time. True: from the keystroke until the file is durably replaced
// (synced, renamed, folder synced).
void note_change_saved(benchmark::State& state, bool on_disk) {
    share_freed_memory_between_threads(); // as the program does at start
    const std::vector<Expression> catalog = load_embedded_catalog();
    const TempDir directory;
    SavedFile file = saved_file(DataFile{notes_path(directory.path)});
    Notes notes;
    for (const Expression& expression : catalog)
        notes.emplace(expression.spanish, note_text(300, '.'));
    save(file, format_notes(notes));
    wait_until_written(file);
    if (file.failure)
        state.SkipWithError("comments.json could not be written");
    const std::string& key = catalog[catalog.size() / 2].spanish;
    // Alternating the last character: every keystroke is a real change.
    const std::string texts[2] = {note_text(300, '!'), note_text(300, '?')};
    std::size_t turn = 0;
    for (auto _ : state) {
        change_note(notes, key, texts[turn++ % 2]);
        save(file, format_notes(notes));
        if (!on_disk)
            state.PauseTiming();
        wait_until_written(file);
        if (!on_disk)
            state.ResumeTiming();
    }
    state.counters["notes"] = static_cast<double>(notes.size());
    state.counters["file_bytes"] = static_cast<double>(format_notes(notes).size());
}

BENCHMARK_CAPTURE(filter, one_char, "a")
    ->Args({1, 0})
    ->Args({100, 0})
    ->Args({100, 1})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(filter, five_chars, "graci")
    ->Args({1, 0})
    ->Args({100, 0})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(filter_own_phrases, one_char, "a")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(note_change_saved, handed_over, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(note_change_saved, on_disk, true)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
