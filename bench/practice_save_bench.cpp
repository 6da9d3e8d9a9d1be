// What one grade costs before the next card can show: the practice record changed by
// the grade, formatted whole and handed to the background writer; and, apart, how long
// until that grade is durably on disk.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/catalog.h"
#include "files/background_writer.h"
#include "practice/practice_file.h"
#include "support/temp_dir.h"

namespace dravelo::bench {
namespace {

using testing::TempDir;

constexpr Day first_day = 20'000; // 2024-10-04
constexpr int days_of_log = 365;
constexpr int grades_a_day = 30;

// Every card of the shipped catalog graded in both directions, and a year of 30
// grades a day: the file of a learner who has practised everything for a year.
PracticeRecord year_of_practice(const std::vector<Expression>& catalog) {
    PracticeRecord record;
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        const int n = static_cast<int>(i);
        const Day last = first_day + days_of_log - 1 - n % 60;
        // Stabilities and difficulties with the many digits the scheduler gives.
        CardMemory memory;
        memory.stability = 0.4072 * (1 + n % 97) / 3.0;
        memory.difficulty = 1 + (n % 83) / 9.2;
        memory.last_review = last;
        memory.due = last + 1 + n % 120;
        memory.reviews = 1 + n % 25;
        memory.lapses = n % 4;
        CardMemory other = memory;
        other.stability *= 1.618033988749895;
        record.cards[catalog[i].spanish] = {memory, other};
    }
    for (int i = 0; i < days_of_log * grades_a_day; ++i) {
        const Expression& card = catalog[static_cast<std::size_t>(i * 7) % catalog.size()];
        record.log.push_back(
            {first_day + i / grades_a_day, card.spanish,
             i % 3 == 0 ? Direction::english_to_spanish : Direction::spanish_to_english,
             static_cast<Grade>(1 + i % 4), i % 40});
    }
    return record;
}

// One grade: a card's memory changes and the log gains its line; the line of the
// previous iteration's grade is taken off first, so every iteration saves a file of
// the same size.
void grade(PracticeRecord& record, const std::string& spanish, std::size_t turn) {
    CardMemory& memory = *record.cards[spanish].spanish_to_english;
    memory.stability = turn % 2 == 0 ? 14.712345678901234 : 3.1262;
    memory.difficulty = turn % 2 == 0 ? 4.9312 : 5.3144;
    memory.last_review = first_day + days_of_log;
    memory.due = memory.last_review + (turn % 2 == 0 ? 15 : 3);
    ++memory.reviews;
    record.log.back() = {first_day + days_of_log, spanish, Direction::spanish_to_english,
                         turn % 2 == 0 ? Grade::easy : Grade::good, static_cast<int>(turn % 30)};
}

// The record after a year, with the slot of the grade each iteration makes, and its
// file written once by `writer`.
PracticeRecord first_save(benchmark::State& state, const std::vector<Expression>& catalog,
                          BackgroundWriter& writer) {
    PracticeRecord record = year_of_practice(catalog);
    record.log.emplace_back();
    grade(record, catalog[catalog.size() / 2].spanish, 0);
    writer.write(format_practice(record));
    writer.finish();
    if (!writer.last_result() || !writer.last_result()->written())
        state.SkipWithError("practice.json could not be written");
    return record;
}

void describe(benchmark::State& state, const PracticeRecord& record) {
    const std::size_t bytes = format_practice(record).size();
    state.counters["cards"] = static_cast<double>(record.cards.size());
    state.counters["log_lines"] = static_cast<double>(record.log.size());
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetLabel(std::to_string(record.cards.size()) + " cards, " +
                   std::to_string(record.log.size()) + " log lines, " +
                   std::to_string(bytes / 1000) + " kB");
}

// One grade with its save. `until_on_disk` false: what the GUI thread spends, the grade,
// formatting the record and handing the text over; the writer is idle at each grade, as
// when grades come seconds apart, and waiting for it is left out of the time. True: from
// the grade until it is durably on disk, the writer's flushed replacement included.
void grade_saved(benchmark::State& state, bool until_on_disk) {
    const std::vector<Expression> catalog = load_embedded_catalog();
    const TempDir directory;
    BackgroundWriter writer(DataFile{directory / "practice.json", false});
    PracticeRecord record = first_save(state, catalog, writer);
    const std::string& spanish = catalog[catalog.size() / 2].spanish;
    std::size_t turn = 1;
    for (auto _ : state) {
        grade(record, spanish, turn++);
        writer.write(format_practice(record));
        if (!until_on_disk)
            state.PauseTiming();
        writer.finish();
        if (!until_on_disk)
            state.ResumeTiming();
    }
    describe(state, record);
}

// The formatting alone, the part of the save that is the program's own work.
void format_only(benchmark::State& state) {
    const PracticeRecord record = year_of_practice(load_embedded_catalog());
    for (auto _ : state) {
        std::string text = format_practice(record);
        benchmark::DoNotOptimize(text.data());
    }
}

// The durable atomic replacement alone, of a text already formatted: the part of the
// save that is the disk's.
void write_only(benchmark::State& state) {
    const std::string text = format_practice(year_of_practice(load_embedded_catalog()));
    const TempDir directory;
    DataFile file{directory / "practice.json", false};
    for (auto _ : state)
        replace_data_file(file, text);
}

// Reading it, as start-up does once.
void parse_only(benchmark::State& state) {
    const std::string text = format_practice(year_of_practice(load_embedded_catalog()));
    for (auto _ : state) {
        auto record = parse_practice(text);
        benchmark::DoNotOptimize(record);
    }
}

BENCHMARK_CAPTURE(grade_saved, handed_over, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(grade_saved, on_disk, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(format_only)->Unit(benchmark::kMicrosecond);
BENCHMARK(write_only)->Unit(benchmark::kMicrosecond);
BENCHMARK(parse_only)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
