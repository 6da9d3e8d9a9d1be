// What importing 50,000 rows of phrases costs: reading them up to the preview, where
// each row is told apart from the catalog's entries, and saving them, from their
// addition to the learner's phrases until phrases.json is durably replaced.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/factory.h"
#include "app/own_phrases.h"
#include "data/catalog.h"
#include "files/paths.h"
#include "files/saved_file.h"
#include "learner_phrases.h"
#include "phrases/phrase_rows.h"
#include "phrases/phrases_file.h"
#include "support/temp_dir.h"

namespace dravelo::bench {
namespace {

using testing::TempDir;

void describe(benchmark::State& state, const std::string& rows) {
    state.counters["rows"] = static_cast<double>(many_phrases);
    state.counters["text_bytes"] = static_cast<double>(rows.size());
}

// The rows read and each row's Spanish text looked up among the built-in entries, as
// the preview shows which of them the catalog already has.
void preview(benchmark::State& state) {
    const std::vector<Expression> builtin = load_embedded_catalog();
    const std::string rows = learner_rows(learner_phrases(many_phrases, builtin), builtin);
    std::size_t in_catalog = 0;
    std::size_t refused = 0;
    for (auto _ : state) {
        const PhraseRows read = read_phrase_rows(rows);
        std::unordered_set<std::string_view> catalog_texts;
        catalog_texts.reserve(builtin.size());
        for (const Expression& entry : builtin)
            catalog_texts.insert(entry.spanish);
        in_catalog = 0;
        for (const Expression& phrase : read.phrases)
            in_catalog += catalog_texts.contains(phrase.spanish) ? 1 : 0;
        refused = read.refused.size();
        benchmark::DoNotOptimize(in_catalog);
    }
    describe(state, rows);
    state.counters["in_catalog"] = static_cast<double>(in_catalog);
    state.counters["refused"] = static_cast<double>(refused);
}

// The rows the preview read added to a fresh start's state, the learner's phrases
// formatted and handed to phrases.json's writer, and waited for until the file is
// durably replaced. Each iteration starts again from a folder without phrases.json.
void saved(benchmark::State& state) {
    const std::vector<Expression> builtin = load_embedded_catalog();
    const std::string rows = learner_rows(learner_phrases(many_phrases, builtin), builtin);
    const std::vector<Expression> read = read_phrase_rows(rows).phrases;
    const TempDir directory;
    const std::filesystem::path file = *phrases_path(directory.path);
    std::optional<DraveloApp> app;
    std::size_t added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.reset();
        std::filesystem::remove(file);
        app.emplace(create_app(builtin, directory.path));
        std::vector<Expression> phrases = read;
        state.ResumeTiming();
        add_own_phrases(*app, std::move(phrases));
        save(app->phrases_file, format_phrases(own_phrases(*app)));
        wait_until_written(app->phrases_file);
        if (app->phrases_file.failure)
            state.SkipWithError("phrases.json could not be written");
        added = own_phrases(*app).size();
    }
    describe(state, rows);
    state.counters["added"] = static_cast<double>(added);
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(file));
}

BENCHMARK(preview)->Unit(benchmark::kMillisecond);
BENCHMARK(saved)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
