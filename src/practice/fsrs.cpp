// FSRS-5 with its published default parameters.
#include "practice/fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dravelo {
namespace {

// w0 ... w18.
constexpr std::array<double, 19> w = {0.4072, 1.1829, 3.1262, 15.4722, 7.2102, 0.5316, 1.0651,
                                      0.0234, 1.616,  0.1544, 1.0824,  1.9813, 0.0953, 0.2975,
                                      2.2042, 0.2407, 2.9466, 0.5034,  0.6567};
constexpr double decay = -0.5;
// 0.9^(1 / decay) - 1, which is 19/81. Computed as interval_days computes the same
// power, so that for the desired retention of 0.9 the interval is the stability itself
// to the last bit, and a stability of 2.5 gives 3 days, not 2.
const double factor = std::pow(0.9, 1 / decay) - 1;
constexpr double min_first_stability = 0.1;
// Again given on the same day several times over shrinks the stability by the same
// factor each time (and the lapse formula gives tiny values for tiny ones): this
// floor keeps it a usable, positive number.
constexpr double min_stability = 0.01;

double grade_value(Grade grade) {
    return static_cast<double>(static_cast<int>(grade));
}

double first_difficulty(double grade) {
    return std::clamp(w[4] - std::exp(w[5] * (grade - 1)) + 1, 1.0, 10.0);
}

double next_difficulty(double difficulty, double grade) {
    const double damped = difficulty - w[6] * (grade - 3) * (10 - difficulty) / 9;
    const double reverted = w[7] * first_difficulty(4) + (1 - w[7]) * damped;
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
double stability_same_day(double stability, double grade) {
    return stability * std::exp(w[17] * (grade - 3 + w[18]));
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
    return {std::max(w[static_cast<int>(grade) - 1], min_first_stability), first_difficulty(g)};
}

MemoryState next_memory(MemoryState memory, Grade grade, int elapsed_days) {
    const double g = grade_value(grade);
    double stability;
    if (elapsed_days <= 0)
        stability = stability_same_day(memory.stability, g);
    else if (grade == Grade::again)
        stability = stability_after_lapse(memory, retrievability(elapsed_days, memory.stability));
    else
        stability =
            stability_after_recall(memory, retrievability(elapsed_days, memory.stability), grade);
    // The stability changes with the difficulty the card had before this grade.
    return {std::max(stability, min_stability), next_difficulty(memory.difficulty, g)};
}

int elapsed_days(const CardMemory& card, Day today) {
    return std::max(today - card.last_review, 0);
}

CardMemory graded_card(const std::optional<CardMemory>& card, Grade grade, Day today) {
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
    graded.due = grade == Grade::again ? today : today + interval_days(memory.stability);
    return graded;
}

} // namespace dravelo
