// The scheduler's formulas: how a grade changes a card's memory and when the card
// is due again.
#pragma once

#include <array>
#include <optional>

#include "practice/practice_record.h"

namespace dravelo {

inline constexpr double desired_retention = 0.9;
inline constexpr int max_interval_days = 36'500;
inline constexpr double min_stability = 0.001;
inline constexpr double max_stability = 36'500;

struct MemoryState {
    double stability = 0;
    double difficulty = 0;
};

// The chance of recall `elapsed_days` after the last review (a negative count is 0).
double retrievability(double elapsed_days, double stability);

// Whole days until a card of this stability is due: at least 1, at most 36,500.
int interval_days(double stability);

// The memory after the first grade of a card.
MemoryState first_memory(Grade grade);

// The memory after a grade given `elapsed_days` after the previous one (0: same day).
MemoryState next_memory(MemoryState memory, Grade grade, int elapsed_days);

// Whole days from the card's last review to `today`; 0 when the clock has been turned
// back since.
int elapsed_days(const CardMemory& card, Day today);

// The card's record after each grade given on one day, Again first.
struct GradeOutcomes {
    std::array<CardMemory, 4> after;
};

// What each grade on `today` would make of `card` (none: never graded in this
// direction). Again leaves it due today. Hard, Good and Easy are due interval_days(S')
// later, then put in order: Hard no later than Good, Good at least a day after Hard,
// Easy at least a day after Good.
GradeOutcomes grade_outcomes(const std::optional<CardMemory>& card, Day today);

const CardMemory& after_grade(const GradeOutcomes& outcomes, Grade grade);

// The card's record after `grade` on `today`, as grade_outcomes has it.
CardMemory graded_card(const std::optional<CardMemory>& card, Grade grade, Day today);

} // namespace dravelo
