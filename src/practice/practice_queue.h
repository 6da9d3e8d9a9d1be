// What is asked on a day, and the figures derived from the record and its log.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "data/expression.h"
#include "practice/practice_record.h"

namespace dravelo {

// Positions in the pool of the cards asked today, in the order they are asked. The
// pool is what practice draws from (the browse screen's selection): positions in the
// catalog, in order.
struct DayQueue {
    std::vector<std::size_t> due; // due today or before, lowest chance of recall first
    // Never graded in this direction, in pool order, within today's limit of new cards:
    // one for both directions, which a card started today either way takes once.
    std::vector<std::size_t> fresh;
};

DayQueue build_day_queue(const PracticeRecord& record, const std::vector<Expression>& catalog,
                         const std::vector<std::size_t>& pool, Direction direction, Day today);

// Cards graded for the first time in `direction` on `today`, from the log.
int new_cards_started(const PracticeRecord& record, Direction direction, Day today);

// Distinct cards graded in `direction` on `today`, from the log.
int cards_done(const PracticeRecord& record, Direction direction, Day today);

// Cards graded at least once in `direction`.
int cards_learned(const PracticeRecord& record, Direction direction);

inline constexpr int forecast_days = 14;

// How many of the pool's cards fall due on each of the days after today (tomorrow first).
std::array<int, forecast_days> due_forecast(const PracticeRecord& record,
                                            const std::vector<Expression>& catalog,
                                            const std::vector<std::size_t>& pool,
                                            Direction direction, Day today);

// The first day after today on which a card of the pool falls due; none if none does.
std::optional<Day> next_due_day(const PracticeRecord& record,
                                const std::vector<Expression>& catalog,
                                const std::vector<std::size_t>& pool, Direction direction,
                                Day today);

struct Retention {
    int reviews = 0;  // grades given on a later day than the card's previous one
    int recalled = 0; // of them, answered Hard, Good or Easy
};

// The reviews in `direction` over the last 30 days, today among them.
Retention retention_last_30_days(const PracticeRecord& record, Direction direction, Day today);

} // namespace dravelo
