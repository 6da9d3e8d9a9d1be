// What importing 50,000 rows of phrases costs: reading them up to the preview, where
// the rows the catalog has already are told apart, and saving them, from their
// addition to the learner's phrases until phrases.json is durably replaced.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/factory.h"
#include "app/import_preview.h"
#include "app/own_phrases.h"
#include "data/catalog.h"
#include "files/paths.h"
#include "files/saved_file.h"
#include "learner_phrases.h"
#include "phrases/phrases_file.h"
#include "support/temp_dir.h"

namespace dravelo::bench {
namespace {

using testing::TempDir;

void describe(benchmark::State& state, const std::string& rows) {
    state.counters["rows"] = static_cast<double>(many_phrases);
    state.counters["text_bytes"] = static_cast<double>(rows.size());
}

// The preview opened on the rows, as a paste opens it: the rows read and sorted into
// those to add and those the catalog has already.
void preview(benchmark::State& state) {
    const std::vector<Expression> builtin = load_embedded_catalog();
    const std::string rows = learner_rows(learner_phrases(many_phrases, builtin), builtin);
    DraveloApp app = create_app(builtin, std::nullopt);
    for (auto _ : state) {
        state.PauseTiming();
        app.import_preview.reset();
        state.ResumeTiming();
        open_import_preview(app, rows, {});
        benchmark::DoNotOptimize(app.import_preview->rows.phrases.data());
    }
    describe(state, rows);
    state.counters["to_add"] = static_cast<double>(app.import_preview->rows.phrases.size());
    state.counters["refused"] = static_cast<double>(app.import_preview->rows.refused.size());
}

// The previewed phrases added to a fresh start's state, the learner's phrases formatted
// and handed to phrases.json's writer, as the frame does after drawing, and waited for
// until the file is durably replaced. Each iteration starts again from a folder without
// phrases.json.
void saved(benchmark::State& state) {
    const std::vector<Expression> builtin = load_embedded_catalog();
    const std::string rows = learner_rows(learner_phrases(many_phrases, builtin), builtin);
    const TempDir directory;
    const std::filesystem::path file = *phrases_path(directory.path);
    std::optional<DraveloApp> app;
    for (auto _ : state) {
        state.PauseTiming();
        app.reset();
        std::filesystem::remove(file);
        app.emplace(create_app(builtin, directory.path));
        open_import_preview(*app, rows, {});
        state.ResumeTiming();
        add_previewed_phrases(*app);
        if (!app->phrases_changed)
            state.SkipWithError("no phrase was added");
        save(app->phrases_file, format_phrases(own_phrases(*app)));
        wait_until_written(app->phrases_file);
        if (app->phrases_file.failure)
            state.SkipWithError("phrases.json could not be written");
    }
    describe(state, rows);
    state.counters["added"] = static_cast<double>(own_phrases(*app).size());
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

BENCHMARK(preview)->Unit(benchmark::kMillisecond);
BENCHMARK(saved)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
