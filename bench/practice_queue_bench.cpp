// What building the day's practice queue costs: over the shipped catalog, and over one a
// hundred times its size, both with memories for most cards and a year of grades.
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "practice/fsrs.h"
#include "practice/practice_queue.h"
#include "repeated_catalog.h"

namespace dravelo::bench {
namespace {

constexpr Day today = 20'802; // 2026-12-15
constexpr int grades_a_day = 100;

// Nine cards in ten graded Spanish to English at some time in the last year (some also
// the other way round), and a hundred grades on each day of the year, today's first
// grades among them. The cards are stored in key order, as when read from the file.
PracticeRecord year_of_practice(const std::vector<Expression>& catalog) {
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> days_ago(0, 365);
    std::uniform_real_distribution<double> stability(0.5, 400);
    std::uniform_real_distribution<double> difficulty(1, 10);
    std::uniform_int_distribution<std::size_t> any_card(0, catalog.size() - 1);
    const auto memory = [&] {
        const Day last = today - days_ago(random);
        const double s = stability(random);
        return CardMemory{s, difficulty(random), last, last + interval_days(s), 4, 1};
    };
    std::map<std::string, CardDirections> cards; // a record read from its file comes in key order
    for (const Expression& expression : catalog) {
        if (chance(random) < 0.9) {
            CardDirections& card = cards[expression.spanish];
            card.spanish_to_english = memory();
            if (chance(random) < 0.2)
                card.english_to_spanish = memory();
        }
    }
    PracticeRecord record;
    for (auto& [spanish, card] : cards)
        record.cards.emplace_hint(record.cards.end(), spanish, card);
    for (Day day = today - 365; day <= today; ++day) {
        for (int grade = 0; grade < grades_a_day; ++grade) {
            const Direction direction = chance(random) < 0.8 ? Direction::spanish_to_english
                                                             : Direction::english_to_spanish;
            const int elapsed = chance(random) < 0.1 ? 0 : days_ago(random) % 60 + 1;
            record.log.push_back({day, catalog[any_card(random)].spanish, direction,
                                  static_cast<Grade>(1 + grade % 4), elapsed});
        }
    }
    return record;
}

// Argument 0: how many times the shipped catalog is repeated.
void day_queue(benchmark::State& state) {
    const std::vector<Expression> catalog =
        repeated_catalog(static_cast<std::size_t>(state.range(0)));
    const PracticeRecord record = year_of_practice(catalog);
    std::vector<std::size_t> pool(catalog.size()); // the whole catalog selected
    std::iota(pool.begin(), pool.end(), std::size_t{0});
    DayQueue queue;
    for (auto _ : state) {
        queue = build_day_queue(record, catalog, pool, Direction::spanish_to_english, today);
        benchmark::DoNotOptimize(queue.due.data());
    }
    state.counters["entries"] = static_cast<double>(catalog.size());
    state.counters["memories"] = static_cast<double>(record.cards.size());
    state.counters["log"] = static_cast<double>(record.log.size());
    state.counters["due"] = static_cast<double>(queue.due.size());
    state.counters["new"] = static_cast<double>(queue.fresh.size());
}

BENCHMARK(day_queue)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
