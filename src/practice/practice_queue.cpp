// The day's queue and the figures of the done screen, from the record and the pool.
#include "practice/practice_queue.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <tuple>
#include <utility>

#include "practice/fsrs.h"

namespace dravelo {
namespace {

// The memories in one direction of the record's cards, found by a hash of their
// Spanish text: a pool of tens of thousands of cards is looked up several times faster
// than in the record's tree, where each lookup compares a dozen or more strings. Each
// card also remembers whether it was looked up before, so that a key the pool holds
// twice is asked and counted once, at its first position.
class MemoryIndex {
  public:
    MemoryIndex(const PracticeRecord& record, Direction direction) {
        // At most half the slots are taken, so that every search ends at an empty one.
        std::size_t size = 2;
        while (size < 2 * record.cards.size())
            size *= 2;
        slots_.resize(size);
        for (const auto& [spanish, card] : record.cards) {
            const std::optional<CardMemory>& memory = memory_in(card, direction);
            if (!memory)
                continue;
            std::size_t at = first_slot(spanish);
            while (slots_[at].memory)
                at = next_slot(at);
            slots_[at] = {spanish, &*memory, false};
        }
    }

    struct Found {
        const CardMemory* memory; // null when the card was never graded this way
        bool before;              // the card has been looked up before
    };

    Found look_up(std::string_view spanish) {
        for (std::size_t at = first_slot(spanish); slots_[at].memory; at = next_slot(at)) {
            Slot& slot = slots_[at];
            if (slot.spanish == spanish)
                return {slot.memory, std::exchange(slot.looked_up, true)};
        }
        return {nullptr, false};
    }

  private:
    struct Slot {
        std::string_view spanish;
        const CardMemory* memory = nullptr; // null: the slot is empty
        bool looked_up = false;
    };

    std::size_t first_slot(std::string_view spanish) const {
        return std::hash<std::string_view>{}(spanish) & (slots_.size() - 1);
    }
    std::size_t next_slot(std::size_t at) const { return (at + 1) & (slots_.size() - 1); }

    std::vector<Slot> slots_;
};

// A card's first grade of a day in one direction. It started the card in that direction
// when no earlier day's grade preceded it, which the log tells by its elapsed days of 0.
struct FirstGrade {
    std::string_view spanish;
    Direction direction;
    bool started;
};

// One pass over the log: the first grade on `day` of each card in each direction, by
// card, then direction.
std::vector<FirstGrade> first_grades_on(const PracticeRecord& record, Day day) {
    struct Graded {
        FirstGrade grade;
        std::size_t order;
    };
    std::vector<Graded> graded;
    for (std::size_t order = 0; order < record.log.size(); ++order) {
        const ReviewLogEntry& entry = record.log[order];
        if (entry.date == day)
            graded.push_back({{entry.spanish, entry.direction, entry.elapsed_days == 0}, order});
    }
    std::sort(graded.begin(), graded.end(), [](const Graded& a, const Graded& b) {
        return std::tie(a.grade.spanish, a.grade.direction, a.order) <
               std::tie(b.grade.spanish, b.grade.direction, b.order);
    });
    std::vector<FirstGrade> first;
    for (const Graded& g : graded) {
        if (first.empty() || first.back().spanish != g.grade.spanish ||
            first.back().direction != g.grade.direction)
            first.push_back(g.grade);
    }
    return first;
}

struct DayCounts {
    int started = 0; // cards whose first grade in the direction was on the day
    int done = 0;    // distinct cards graded in the direction on the day
};

DayCounts day_counts(const PracticeRecord& record, Direction direction, Day day) {
    DayCounts counts;
    for (const FirstGrade& grade : first_grades_on(record, day)) {
        if (grade.direction != direction)
            continue;
        ++counts.done;
        counts.started += grade.started ? 1 : 0;
    }
    return counts;
}

// The cards started on `day` in either direction, each once, in order.
std::vector<std::string_view> cards_started_on(const PracticeRecord& record, Day day) {
    std::vector<std::string_view> started;
    for (const FirstGrade& grade : first_grades_on(record, day)) {
        if (grade.started && (started.empty() || started.back() != grade.spanish))
            started.push_back(grade.spanish);
    }
    return started;
}

} // namespace

DayQueue build_day_queue(const PracticeRecord& record, const std::vector<Expression>& catalog,
                         const std::vector<std::size_t>& pool, Direction direction, Day today) {
    // One limit for both directions: a card started today either way has been counted,
    // and is no new card against it the other way either. The record promises a limit
    // of 0 to 50; a larger one must not make the check for repeated keys below slow.
    const std::vector<std::string_view> started = cards_started_on(record, today);
    const std::size_t limit =
        static_cast<std::size_t>(std::clamp(record.new_per_day, 0, max_new_per_day));
    std::size_t new_left = started.size() < limit ? limit - started.size() : 0;
    MemoryIndex memories(record, direction);
    struct Due {
        double recall;
        std::size_t position;
    };
    std::vector<Due> due;
    DayQueue queue;
    // Each card is looked up once, for both lists.
    for (std::size_t position = 0; position < pool.size(); ++position) {
        const std::string& spanish = catalog[pool[position]].spanish;
        if (const auto [memory, before] = memories.look_up(spanish); memory) {
            if (!before && memory->due <= today)
                due.push_back(
                    {retrievability(elapsed_days(*memory, today), memory->stability), position});
        } else {
            const bool counted = std::binary_search(started.begin(), started.end(), spanish);
            if ((counted || new_left > 0) &&
                std::none_of(queue.fresh.begin(), queue.fresh.end(), [&](std::size_t taken) {
                    return catalog[pool[taken]].spanish == spanish;
                })) {
                queue.fresh.push_back(position);
                new_left -= counted ? 0 : 1;
            }
        }
    }
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.recall != b.recall ? a.recall < b.recall : a.position < b.position;
    });
    queue.due.reserve(due.size());
    for (const Due& card : due)
        queue.due.push_back(card.position);
    return queue;
}

int new_cards_started(const PracticeRecord& record, Direction direction, Day today) {
    return day_counts(record, direction, today).started;
}

int cards_done(const PracticeRecord& record, Direction direction, Day today) {
    return day_counts(record, direction, today).done;
}

int cards_learned(const PracticeRecord& record, Direction direction) {
    return static_cast<int>(
        std::count_if(record.cards.begin(), record.cards.end(), [&](const auto& card) {
            return memory_in(card.second, direction).has_value();
        }));
}

std::array<int, forecast_days> due_forecast(const PracticeRecord& record,
                                            const std::vector<Expression>& catalog,
                                            const std::vector<std::size_t>& pool,
                                            Direction direction, Day today) {
    MemoryIndex memories(record, direction);
    std::array<int, forecast_days> counts{};
    for (const std::size_t position : pool) {
        const auto [memory, before] = memories.look_up(catalog[position].spanish);
        if (memory && !before && memory->due > today && memory->due <= today + forecast_days)
            ++counts[static_cast<std::size_t>(memory->due - today - 1)];
    }
    return counts;
}

std::optional<Day> next_due_day(const PracticeRecord& record,
                                const std::vector<Expression>& catalog,
                                const std::vector<std::size_t>& pool, Direction direction,
                                Day today) {
    MemoryIndex memories(record, direction);
    std::optional<Day> next;
    for (const std::size_t position : pool) {
        const CardMemory* memory = memories.look_up(catalog[position].spanish).memory;
        if (memory && memory->due > today && (!next || memory->due < *next))
            next = memory->due;
    }
    return next;
}

Retention retention_last_30_days(const PracticeRecord& record, Direction direction, Day today) {
    Retention retention;
    for (const ReviewLogEntry& entry : record.log) {
        if (entry.direction != direction || entry.date < today - 29 || entry.date > today ||
            entry.elapsed_days < 1)
            continue;
        ++retention.reviews;
        retention.recalled += entry.grade != Grade::again ? 1 : 0;
    }
    return retention;
}

} // namespace dravelo
