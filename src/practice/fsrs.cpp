// FSRS-6 with its published default parameters.
#include "practice/fsrs.h"

#include <algorithm>
#include <cmath>

namespace dravelo {
namespace {

// w0 ... w20.
constexpr std::array<double, 21> w = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                      0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                      1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double decay = -w[20];
// 0.9^(1 / decay) - 1. Computed as interval_days computes the same power, so that for
// the desired retention of 0.9 the interval is the stability itself to the last bit,
// and a stability of 2.5 gives 3 days, not 2.
const double factor = std::pow(0.9, 1 / decay) - 1;

double grade_value(Grade grade) {
    return static_cast<double>(static_cast<int>(grade));
}

double bounded_stability(double stability) {
    return std::clamp(stability, min_stability, max_stability);
}

double unbounded_first_difficulty(double grade) {
    return w[4] - std::exp(w[5] * (grade - 1)) + 1;
}

double next_difficulty(double difficulty, double grade) {
    // Linear damping: the nearer to 10, the less a low grade adds.
    const double damped = difficulty - w[6] * (grade - 3) * (10 - difficulty) / 9;
    const double reverted = w[7] * unbounded_first_difficulty(4) + (1 - w[7]) * damped;
    return std::clamp(reverted, 1.0, 10.0);
}

// Grades Hard, Good and Easy on a later day.
double stability_after_recall(MemoryState memory, double recall, Grade grade) {
    const double hard_penalty = grade == Grade::hard ? w[15] : 1;
    const double easy_bonus = grade == Grade::easy ? w[16] : 1;
    const double growth = std::exp(w[8]) * (11 - memory.difficulty) *
                          std::pow(memory.stability, -w[9]) * (std::exp(w[10] * (1 - recall)) - 1) *
                          hard_penalty * easy_bonus;
    return memory.stability * (1 + growth);
}

// Again on a later day.
double stability_after_lapse(MemoryState memory, double recall) {
    const double lapse = w[11] * std::pow(memory.difficulty, -w[12]) *
                         (std::pow(memory.stability + 1, w[13]) - 1) *
                         std::exp(w[14] * (1 - recall));
    return std::min(lapse, memory.stability / std::exp(w[17] * w[18]));
}

// Any grade on the day of the previous one.
double stability_same_day(double stability, Grade grade) {
    double growth =
        std::exp(w[17] * (grade_value(grade) - 3 + w[18])) * std::pow(stability, -w[19]);
    if (grade != Grade::again)
        growth = std::max(growth, 1.0); // a pass never lowers it
    return stability * growth;
}

// The card's record after `grade` on `today`, but for its due day.
CardMemory memory_after(const std::optional<CardMemory>& card, Grade grade, Day today) {
    CardMemory graded;
    MemoryState memory;
    if (card) {
        const int elapsed = elapsed_days(*card, today);
        memory = next_memory({card->stability, card->difficulty}, grade, elapsed);
        graded.reviews = card->reviews + 1;
        graded.lapses = card->lapses + (grade == Grade::again && elapsed >= 1 ? 1 : 0);
    } else {
        memory = first_memory(grade);
        graded.reviews = 1;
        graded.lapses = 0;
    }
    graded.stability = memory.stability;
    graded.difficulty = memory.difficulty;
    graded.last_review = today;
    return graded;
}

} // namespace

double retrievability(double elapsed_days, double stability) {
    if (!(stability > 0))
        return 0; // a record edited by hand; the card counts as forgotten
    return std::pow(1 + factor * std::max(elapsed_days, 0.0) / stability, decay);
}

int interval_days(double stability) {
    const double days =
        std::round(stability * ((std::pow(desired_retention, 1 / decay) - 1) / factor));
    // Written so that a stability that is not a number gives 1 day too.
    return days >= max_interval_days ? max_interval_days : days >= 1 ? static_cast<int>(days) : 1;
}

MemoryState first_memory(Grade grade) {
    const double g = grade_value(grade);
    return {bounded_stability(w[static_cast<int>(grade) - 1]),
            std::clamp(unbounded_first_difficulty(g), 1.0, 10.0)};
}

MemoryState next_memory(MemoryState memory, Grade grade, int elapsed_days) {
    double stability;
    if (elapsed_days <= 0)
        stability = stability_same_day(memory.stability, grade);
    else if (grade == Grade::again)
        stability = stability_after_lapse(memory, retrievability(elapsed_days, memory.stability));
    else
        stability =
            stability_after_recall(memory, retrievability(elapsed_days, memory.stability), grade);
    // The stability changes with the difficulty the card had before this grade.
    return {bounded_stability(stability), next_difficulty(memory.difficulty, grade_value(grade))};
}

int elapsed_days(const CardMemory& card, Day today) {
    return std::max(today - card.last_review, 0);
}

GradeOutcomes grade_outcomes(const std::optional<CardMemory>& card, Day today) {
    GradeOutcomes outcomes;
    for (const Grade grade : {Grade::again, Grade::hard, Grade::good, Grade::easy})
        outcomes.after[static_cast<std::size_t>(grade) - 1] = memory_after(card, grade, today);
    const auto own_days = [&](Grade grade) {
        return interval_days(after_grade(outcomes, grade).stability);
    };
    int hard = own_days(Grade::hard);
    int good = own_days(Grade::good);
    int easy = own_days(Grade::easy);
    hard = std::min(hard, good);
    good = std::max(good, hard + 1);
    easy = std::max(easy, good + 1);
    // Near the longest interval the order is kept by stepping down from it.
    easy = std::min(easy, max_interval_days);
    good = std::min(good, easy - 1);
    hard = std::min(hard, good - 1);
    const int days[] = {0, hard, good, easy}; // Again: back in this sitting
    for (std::size_t at = 0; at < outcomes.after.size(); ++at)
        outcomes.after[at].due = today + days[at];
    return outcomes;
}

const CardMemory& after_grade(const GradeOutcomes& outcomes, Grade grade) {
    return outcomes.after[static_cast<std::size_t>(grade) - 1];
}

CardMemory graded_card(const std::optional<CardMemory>& card, Grade grade, Day today) {
    return after_grade(grade_outcomes(card, today), grade);
}

} // namespace dravelo
