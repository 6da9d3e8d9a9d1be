// What one grade costs before the next card can show: the practice record changed by
// the grade, written whole and replaced atomically (durably, as after every grade).
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "data/catalog.h"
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

void grade_with_save(benchmark::State& state) {
    const std::vector<Expression> catalog = load_embedded_catalog();
    const TempDir directory;
    DataFile file{directory / "practice.json", false};
    PracticeRecord record = year_of_practice(catalog);
    record.log.emplace_back(); // the slot of the grade each iteration makes
    const std::string& spanish = catalog[catalog.size() / 2].spanish;
    grade(record, spanish, 0);
    if (!save_practice(record, file).written())
        state.SkipWithError("practice.json could not be written");
    std::size_t turn = 1;
    for (auto _ : state) {
        grade(record, spanish, turn++);
        save_practice(record, file);
    }
    const std::size_t bytes = format_practice(record).size();
    state.counters["cards"] = static_cast<double>(record.cards.size());
    state.counters["log_lines"] = static_cast<double>(record.log.size());
    state.counters["file_bytes"] = static_cast<double>(bytes);
    state.SetLabel(std::to_string(record.cards.size()) + " cards, " +
                   std::to_string(record.log.size()) + " log lines, " +
                   std::to_string(bytes / 1000) + " kB");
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
        replace_data_file(file, text, Durability::flushed);
}

// Reading it, as start-up does once.
void parse_only(benchmark::State& state) {
    const std::string text = format_practice(year_of_practice(load_embedded_catalog()));
    for (auto _ : state) {
        auto record = parse_practice(text);
        benchmark::DoNotOptimize(record);
    }
}

BENCHMARK(grade_with_save)->Unit(benchmark::kMicrosecond);
BENCHMARK(format_only)->Unit(benchmark::kMicrosecond);
BENCHMARK(write_only)->Unit(benchmark::kMicrosecond);
BENCHMARK(parse_only)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
