// The day's queue and the figures of the done screen, from the record and the pool.
#include "practice/practice_queue.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "practice/fsrs.h"

namespace dravelo {
namespace {

// The memory in `direction` of the card keyed `spanish`; null when it was never graded so.
const CardMemory* find_memory(const PracticeRecord& record, std::string_view spanish,
                              Direction direction) {
    const auto found = record.cards.find(spanish);
    if (found == record.cards.end())
        return nullptr;
    const std::optional<CardMemory>& memory = memory_in(found->second, direction);
    return memory ? &*memory : nullptr;
}

// A card of the pool that has a memory.
struct PoolMemory {
    std::size_t position;
    const CardMemory* memory;
};

// A key the pool holds twice has one memory: only its first position is kept. The
// order of what is left is not kept.
void keep_first_position_of_each_card(std::vector<PoolMemory>& cards) {
    std::sort(cards.begin(), cards.end(), [](const PoolMemory& a, const PoolMemory& b) {
        return a.memory != b.memory ? std::less<>{}(a.memory, b.memory) : a.position < b.position;
    });
    cards.erase(
        std::unique(cards.begin(), cards.end(),
                    [](const PoolMemory& a, const PoolMemory& b) { return a.memory == b.memory; }),
        cards.end());
}

// The pool's cards with a memory in `direction` that `wanted` accepts, each key once.
template <typename Wanted>
std::vector<PoolMemory> pool_memories(const PracticeRecord& record,
                                      const std::vector<Expression>& pool, Direction direction,
                                      Wanted wanted) {
    std::vector<PoolMemory> cards;
    for (std::size_t position = 0; position < pool.size(); ++position) {
        const CardMemory* memory = find_memory(record, pool[position].spanish, direction);
        if (memory && wanted(*memory))
            cards.push_back({position, memory});
    }
    keep_first_position_of_each_card(cards);
    return cards;
}

struct DayCounts {
    int started = 0; // cards whose first grade in the direction was on the day
    int done = 0;    // distinct cards graded in the direction on the day
};

// One pass over the log. A card's first grade of the day started it when no earlier
// day's grade preceded it, which the log tells by its elapsed days of 0.
DayCounts day_counts(const PracticeRecord& record, Direction direction, Day day) {
    struct Graded {
        std::string_view spanish;
        std::size_t order;
        bool first_ever;
    };
    std::vector<Graded> graded;
    for (std::size_t order = 0; order < record.log.size(); ++order) {
        const ReviewLogEntry& entry = record.log[order];
        if (entry.date == day && entry.direction == direction)
            graded.push_back({entry.spanish, order, entry.elapsed_days == 0});
    }
    std::sort(graded.begin(), graded.end(), [](const Graded& a, const Graded& b) {
        return a.spanish != b.spanish ? a.spanish < b.spanish : a.order < b.order;
    });
    DayCounts counts;
    for (std::size_t i = 0; i < graded.size(); ++i) {
        if (i > 0 && graded[i].spanish == graded[i - 1].spanish)
            continue; // not the card's first grade of the day
        ++counts.done;
        counts.started += graded[i].first_ever ? 1 : 0;
    }
    return counts;
}

} // namespace

DayQueue build_day_queue(const PracticeRecord& record, const std::vector<Expression>& pool,
                         Direction direction, Day today) {
    // The record promises a limit of 0 to 50; a larger one must not make the check for
    // repeated keys below slow.
    const std::size_t new_limit =
        static_cast<std::size_t>(std::max(0, std::clamp(record.new_per_day, 0, max_new_per_day) -
                                                 day_counts(record, direction, today).started));
    DayQueue queue;
    std::vector<PoolMemory> due;
    // Each card is looked up once, for both lists.
    for (std::size_t position = 0; position < pool.size(); ++position) {
        const std::string& spanish = pool[position].spanish;
        if (const CardMemory* memory = find_memory(record, spanish, direction)) {
            if (memory->due <= today)
                due.push_back({position, memory});
        } else if (queue.fresh.size() < new_limit &&
                   std::none_of(queue.fresh.begin(), queue.fresh.end(), [&](std::size_t taken) {
                       return pool[taken].spanish == spanish;
                   })) {
            queue.fresh.push_back(position);
        }
    }
    keep_first_position_of_each_card(due);

    struct Ranked {
        double recall;
        std::size_t position;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(due.size());
    for (const PoolMemory& card : due)
        ranked.push_back({retrievability(elapsed_days(*card.memory, today), card.memory->stability),
                          card.position});
    std::sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return a.recall != b.recall ? a.recall < b.recall : a.position < b.position;
    });
    queue.due.reserve(ranked.size());
    for (const Ranked& card : ranked)
        queue.due.push_back(card.position);
    return queue;
}

int new_cards_started(const PracticeRecord& record, Direction direction, Day today) {
    return day_counts(record, direction, today).started;
}

int cards_done(const PracticeRecord& record, Direction direction, Day today) {
    return day_counts(record, direction, today).done;
}

std::array<int, forecast_days> due_forecast(const PracticeRecord& record,
                                            const std::vector<Expression>& pool,
                                            Direction direction, Day today) {
    std::array<int, forecast_days> counts{};
    const auto in_forecast = [&](const CardMemory& memory) {
        return memory.due > today && memory.due <= today + forecast_days;
    };
    for (const PoolMemory& card : pool_memories(record, pool, direction, in_forecast))
        ++counts[static_cast<std::size_t>(card.memory->due - today - 1)];
    return counts;
}

std::optional<Day> next_due_day(const PracticeRecord& record, const std::vector<Expression>& pool,
                                Direction direction, Day today) {
    std::optional<Day> next;
    for (const Expression& expression : pool) {
        const CardMemory* memory = find_memory(record, expression.spanish, direction);
        if (memory && memory->due > today && (!next || memory->due < *next))
            next = memory->due;
    }
    return next;
}

std::optional<double> retention_last_30_days(const PracticeRecord& record, Direction direction,
                                             Day today) {
    int reviews = 0;
    int recalled = 0;
    for (const ReviewLogEntry& entry : record.log) {
        if (entry.direction != direction || entry.date < today - 29 || entry.date > today ||
            entry.elapsed_days < 1)
            continue;
        ++reviews;
        recalled += entry.grade != Grade::again ? 1 : 0;
    }
    if (reviews == 0)
        return std::nullopt;
    return static_cast<double>(recalled) / reviews;
}

} // namespace dravelo
