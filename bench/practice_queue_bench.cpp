// What building the day's practice queue costs: over the shipped catalog, and over one a
// hundred times its size, both with memories for most cards and a year of grades; and over
// the shipped catalog with 50,000 phrases of the learner's, a few thousand of them practised.
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/factory.h"
#include "app/own_phrases.h"
#include "app/practice_mode.h"
#include "learner_phrases.h"
#include "practice/fsrs.h"
#include "practice/practice_queue.h"
#include "repeated_catalog.h"

namespace dravelo::bench {
namespace {

constexpr Day today = 20'802; // 2026-12-15
constexpr int grades_a_day = 100;

// Nine cards in ten of the first `builtin` graded Spanish to English at some time in the
// last year (some also the other way round), one in ten of the rest, and a hundred grades
// of cards practised on each day of the year, today's first grades among them. The cards
// are stored in key order, as when read from the file.
PracticeRecord year_of_practice(const std::vector<Expression>& catalog, std::size_t builtin) {
    std::mt19937 random(20261215);
    std::uniform_real_distribution<double> chance(0, 1);
    std::uniform_int_distribution<int> days_ago(0, 365);
    std::uniform_real_distribution<double> stability(0.5, 400);
    std::uniform_real_distribution<double> difficulty(1, 10);
    const auto memory = [&] {
        const Day last = today - days_ago(random);
        const double s = stability(random);
        return CardMemory{s, difficulty(random), last, last + interval_days(s), 4, 1};
    };
    std::map<std::string, CardDirections> cards; // a record read from its file comes in key order
    std::vector<const std::string*> practised;
    for (std::size_t i = 0; i < catalog.size(); ++i) {
        if (chance(random) < (i < builtin ? 0.9 : 0.1)) {
            practised.push_back(&catalog[i].spanish);
            CardDirections& card = cards[catalog[i].spanish];
            card.spanish_to_english = memory();
            if (chance(random) < 0.2)
                card.english_to_spanish = memory();
        }
    }
    std::uniform_int_distribution<std::size_t> any_card(0, practised.size() - 1);
    PracticeRecord record;
    for (auto& [spanish, card] : cards)
        record.cards.emplace_hint(record.cards.end(), spanish, card);
    for (Day day = today - 365; day <= today; ++day) {
        for (int grade = 0; grade < grades_a_day; ++grade) {
            const Direction direction = chance(random) < 0.8 ? Direction::spanish_to_english
                                                             : Direction::english_to_spanish;
            const int elapsed = chance(random) < 0.1 ? 0 : days_ago(random) % 60 + 1;
            record.log.push_back({day, *practised[any_card(random)], direction,
                                  static_cast<Grade>(1 + grade % 4), elapsed});
        }
    }
    return record;
}

// Argument 0: how many times the shipped catalog is repeated.
void day_queue(benchmark::State& state) {
    const std::vector<Expression> catalog =
        repeated_catalog(static_cast<std::size_t>(state.range(0)));
    const PracticeRecord record = year_of_practice(catalog, catalog.size());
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

// The shipped catalog with 50,000 phrases of the learner's and a year of practice.
DraveloApp app_with_own_phrases() {
    const std::vector<Expression> builtin = load_embedded_catalog();
    DraveloApp app = create_app(builtin, std::nullopt);
    add_own_phrases(app, learner_phrases(many_phrases, builtin));
    app.practice.record = year_of_practice(app.catalog, app.builtin_count);
    return app;
}

// The queue made again as the practice screen makes it when the selection changes: the
// pool of the whole selection and the day's queue over it.
void own_phrases_queue(benchmark::State& state) {
    DraveloApp app = app_with_own_phrases();
    for (auto _ : state) {
        app.practice.queue_source.reset();
        refresh_practice_queue(app, today);
        benchmark::DoNotOptimize(app.practice.queue.due.data());
    }
    state.counters["entries"] = static_cast<double>(app.catalog.size());
    state.counters["pool"] = static_cast<double>(app.practice.pool.size());
    state.counters["memories"] = static_cast<double>(app.practice.record.cards.size());
    state.counters["log"] = static_cast<double>(app.practice.record.log.size());
    state.counters["due"] = static_cast<double>(app.practice.queue.due.size());
    state.counters["new"] = static_cast<double>(app.practice.queue.fresh.size());
}

// The card the practice screen asks, found in the catalog as each frame that shows it
// finds it: the last card of the pool, the farthest from its start, made the most
// overdue so that it is asked first.
void asked_card(benchmark::State& state) {
    DraveloApp app = app_with_own_phrases();
    PracticeMode& practice = app.practice;
    const Expression& last = app.catalog.back();
    practice.record.cards[last.spanish].spanish_to_english =
        CardMemory{0.5, 9, today - 300, today - 299, 4, 1};
    refresh_practice_queue(app, today);
    open_practice(app);
    const Expression* card = nullptr;
    for (auto _ : state) {
        card = practice_card(app);
        benchmark::DoNotOptimize(card);
    }
    if (card != &last)
        state.SkipWithError("the card asked is not the pool's last");
    state.counters["pool"] = static_cast<double>(practice.pool.size());
}

BENCHMARK(day_queue)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(own_phrases_queue)->Unit(benchmark::kMicrosecond);
BENCHMARK(asked_card)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace dravelo::bench

BENCHMARK_MAIN();
