// The scheduler's formulas: values worked out apart from the program (in Python, from
// the published formulas and default parameters), the properties every grade keeps,
// and the order of the days the grade buttons promise.
#include <cmath>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "practice/fsrs.h"

namespace dravelo {
namespace {

// Checks the card scheduler against fixed numbers and against properties swept over many states.
// first_memory gives the state after a card's first grade, next_memory the state after a later
// grade and a count of elapsed days, retrievability the recall after some days, and interval_days
// turns a stability into whole days. grade_outcomes and after_grade combine these into the card
// each button would produce, and graded_card must agree with them. Every table prints its case's
// name or inputs, so a failure says which case broke.
constexpr Grade grades[] = {Grade::again, Grade::hard, Grade::good, Grade::easy};
// An absolute margin for stability and difficulty. Retrievability, which lies between 0 and 1, is
// held to 1e-12 instead.
constexpr double tolerance = 1e-9;

// Prints the grade's integer value. The days table in GradeOutcomes indexes by that value minus
// one, so the tests rely on Again through Easy being 1 through 4.
std::string name_of(Grade grade) {
    return "grade " + std::to_string(static_cast<int>(grade));
}

// D0 = 2.118103970459015, from a first Good.
constexpr MemoryState first_good{2.3065, 2.118103970459015};

// The first grade fixes both values. Stability is the parameter for that grade, and difficulty
// comes from the formula on the Difficulty field, clamped. Easy shows the clamp at work.
TEST(Fsrs, FirstGrade) {
    struct Case {
        Grade grade;
        double stability;  // w[G-1]
        double difficulty; // w4 - e^(w5 (G-1)) + 1, within 1 to 10
    } cases[] = {
        {Grade::again, 0.212, 6.4133},
        {Grade::hard, 1.2931, 5.112170705601055},
        {Grade::good, 2.3065, 2.118103970459015},
        {Grade::easy, 8.2956, 1}, // -4.7716 before the clamp
    };
    for (const Case& c : cases) {
        const MemoryState memory = first_memory(c.grade);
        EXPECT_NEAR(memory.stability, c.stability, tolerance) << name_of(c.grade);
        EXPECT_NEAR(memory.difficulty, c.difficulty, tolerance) << name_of(c.grade);
    }
}

TEST(Fsrs, Retrievability) {
    // (1 + FACTOR t / S)^-w20 with FACTOR = 0.9^(-1/w20) - 1 = 0.9803464944134797.
    struct Case {
        double elapsed, stability, recall;
    } cases[] = {
        {0, 2.3065, 1},  {2.3065, 2.3065, 0.9}, // stability: the days to 90 %
        {365, 365, 0.9}, {10, 2, 0.7605275627180896}, {100, 1, 0.4923224255829389},
        {-5, 2.3065, 1}, // a clock turned back
    };
    // Each case runs retrievability on its own elapsed days and stability. Elapsed days equal to
    // the stability give 0.9, and zero or negative elapsed days give full recall.
    for (const Case& c : cases)
        EXPECT_NEAR(retrievability(c.elapsed, c.stability), c.recall, 1e-12)
            << c.elapsed << " days at S " << c.stability;
    // Zero stability must give exactly 0 recall, compared with equality rather than a margin.
    EXPECT_EQ(retrievability(3, 0), 0.0) << "no stability: forgotten";
    // Starts at 1, the recall at day 0. Each day from 1 to 399 at S 10 must then be strictly below
    // the day before.
    double previous = 1;
    for (int day = 1; day < 400; ++day) {
        const double recall = retrievability(day, 10);
        EXPECT_LT(recall, previous) << day;
        previous = recall;
    }
}

// Rounds to the nearest day, and halves go up: 1.5 gives 2 and 2.5 gives 3, so this is not
// banker's rounding. The result is kept between 1 and 36,500. Zero, negative and NaN stabilities
// all give 1.
TEST(Fsrs, IntervalIsTheStabilityInWholeDays) {
    struct Case {
        double stability;
        int days;
    } cases[] = {
        {2.3065, 2},
        {8.2956, 8},
        {1.2931, 1},
        {0.212, 1},
        {0.001, 1},
        {1.5, 2},
        {2.5, 3},
        {2.4999, 2},
        {3.5, 4},
        {99.5, 100},
        {36'499.4, 36'499},
        {36'500, 36'500},
        {36'500.6, 36'500},
        {1e9, 36'500},
        {0, 1},
        {-3, 1},
        {std::nan(""), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(interval_days(c.stability), c.days) << c.stability;
}

TEST(Fsrs, NextDifficultyIsDampedAndRevertsToTheUnclampedEasyStart) {
    // D' = D - w6 (G - 3) (10 - D) / 9, then w7 (w4 - e^(3 w5) + 1) + (1 - w7) D', within
    // 1 to 10. The nearer D is to 10, the less a grade moves it.
    struct Case {
        double before;
        Grade grade;
        double after;
    } cases[] = {
        {first_good.difficulty, Grade::again, 7.394502741279718},
        {first_good.difficulty, Grade::hard, 4.752858488532556},
        {first_good.difficulty, Grade::good, 2.1112142357853942},
        {first_good.difficulty, Grade::easy, 1},
        {8, Grade::again, 9.327841969296838},
        {8, Grade::hard, 8.657535169296837},
        {8, Grade::good, 7.987228369296838}, // 7.993 if the target were clamped to 1
        {8, Grade::easy, 7.316921569296838},
    };
    for (const Case& c : cases) {
        // Difficulty must not depend on elapsed days, so one expected value serves 0, 3 and 300
        // days.
        for (const int elapsed : {0, 3, 300}) {
            // Stability is fixed at 5 because only the difficulty is checked here.
            EXPECT_NEAR(next_memory({5, c.before}, c.grade, elapsed).difficulty, c.after, tolerance)
                << "from D " << c.before << ", " << name_of(c.grade) << " after " << elapsed
                << " days: the same on any day";
        }
    }
}

// Each case names the rule it shows. Three days after a first Good, the grades spread from a lapse
// of 0.64 up to 23.88. On the same day, or with a clock turned back, the same-day factor applies
// instead.
TEST(Fsrs, StabilityAfterAGrade) {
    struct Case {
        const char* name;
        MemoryState before;
        int elapsed;
        Grade grade;
        double stability;
    } cases[] = {
        // Three days after a first Good: R = 0.8809479557659419.
        {"lapse, below its cap S / e^(w17 w18) = 2.1952", first_good, 3, Grade::again,
         0.6368506992409603},
        {"hard", first_good, 3, Grade::hard, 9.234870781784839},
        {"good", first_good, 3, Grade::good, 13.826903694354572},
        {"easy", first_good, 3, Grade::easy, 23.883064079156675},
        // The same day: S e^(w17 (G - 3 + w18)) S^-w19, a pass never below S.
        {"same day again", first_good, 0, Grade::again, 0.7750839828558983},
        {"same day hard: factor 0.578, raised to 1", first_good, 0, Grade::hard, 2.3065},
        {"same day good: factor 0.9945, raised to 1", first_good, 0, Grade::good, 2.3065},
        {"same day easy", first_good, 0, Grade::easy, 3.9460540679694778},
        {"same day again, small S", {0.5, 5}, 0, Grade::again, 0.18580415388846186},
        {"same day hard, small S: factor 0.639, raised to 1", {0.5, 5}, 0, Grade::hard, 0.5},
        {"same day good, small S: factor 1.0998", {0.5, 5}, 0, Grade::good, 0.5498762115047141},
        {"same day easy, small S", {0.5, 5}, 0, Grade::easy, 0.9459532818568194},
        {"a clock turned back counts as the same day", first_good, -2, Grade::easy,
         3.9460540679694778},
        // Long forgotten: the lapse formula gives 0.1312, more than the 0.1 the card had.
        {"lapse held at its cap", {0.1, 1}, 1000, Grade::again, 0.09517279993343508},
        // A card stored by an earlier scheduler goes on from its S and D.
        {"stored S 3.1262, D 5.31", {3.1262, 5.31}, 3, Grade::good, 10.821169939313704},
        // The formula gives 84,343 days.
        {"at most 36,500", {30'000, 1}, 30'000, Grade::easy, 36'500},
        {"at least 0.001", {0.001, 10}, 1, Grade::again, 0.001},
    };
    // Uses the same 1e-9 margin for every case, including the 36,500 cap and the 0.001 floor.
    for (const Case& c : cases)
        EXPECT_NEAR(next_memory(c.before, c.grade, c.elapsed).stability, c.stability, tolerance)
            << c.name;
}

// Repeated same-day Agains starting from a first Again shrink stability each time. The first six
// stay above min_stability. The seventh would give about 0.00098 and is raised to the floor, and
// further Agains leave it there.
TEST(Fsrs, AgainAfterAgainOnOneDayStopsAtTheLeastStability) {
    MemoryState memory = first_memory(Grade::again);
    for (int again = 0; again < 6; ++again) {
        memory = next_memory(memory, Grade::again, 0);
        EXPECT_GT(memory.stability, min_stability) << again;
    }
    memory = next_memory(memory, Grade::again, 0); // 0.00098 before the bound
    EXPECT_EQ(memory.stability, min_stability);
    EXPECT_EQ(next_memory(memory, Grade::again, 0).stability, min_stability);
}

// Sweeps 8 states × 6 elapsed spans × 4 grades. Each result must keep difficulty within 1 to 10
// and stability within min_stability to max_stability. Grades run from Again to Easy, so each one
// is compared with the grade below it.
TEST(Fsrs, PropertiesOfEveryGrade) {
    const MemoryState states[] = {{0.001, 1}, {0.1, 1},  {0.5, 3},    {2.3065, 5.3},
                                  {20, 7.5},  {400, 10}, {20'000, 2}, {36'500, 4}};
    for (const MemoryState state : states) {
        for (const int elapsed : {0, 1, 5, 30, 365, 3000}) {
            // Seeds the comparison so Again passes it at once: any stability is at least 0, and
            // any difficulty is at most 10.
            double previous_stability = 0;
            double previous_difficulty = 11;
            for (const Grade grade : grades) {
                const MemoryState next = next_memory(state, grade, elapsed);
                const std::string where = "S " + std::to_string(state.stability) + " D " +
                                          std::to_string(state.difficulty) + " after " +
                                          std::to_string(elapsed) + " days, " + name_of(grade);
                EXPECT_GE(next.difficulty, 1) << where;
                EXPECT_LE(next.difficulty, 10) << where;
                EXPECT_GE(next.stability, min_stability) << where;
                EXPECT_LE(next.stability, max_stability) << where;
                // On the same day a pass may keep the stability as it was, and at the
                // bounds grades meet.
                if (elapsed == 0 || next.stability == max_stability ||
                    previous_stability == min_stability) {
                    EXPECT_GE(next.stability, previous_stability) << where;
                } else {
                    EXPECT_GT(next.stability, previous_stability)
                        << where << ": a better grade, a longer memory";
                }
                EXPECT_LE(next.difficulty, previous_difficulty)
                    << where << ": a better grade, an easier card";
                if (grade != Grade::again) {
                    EXPECT_GE(next.stability, state.stability)
                        << where << ": a pass never shortens it";
                }
                // Only checked after at least one day. A same-day Again is not held to this.
                if (elapsed >= 1 && grade == Grade::again) {
                    EXPECT_LE(next.stability, state.stability)
                        << where << ": a lapse never lengthens it";
                }
                previous_stability = next.stability;
                previous_difficulty = next.difficulty;
            }
        }
    }
}

// Each case gives the reviews count after any grade, the lapses after Again, and the due offsets
// for Hard, Good and Easy. CardMemory is built as stability, difficulty, last review, due, reviews
// and lapses. Three days or years after the last review, Again adds a lapse. On the same day, or
// with the clock turned back, it does not. When two buttons would land on the same day they are
// pushed a day apart: upward from S 30,000, and downward from the 36,500 cap.
TEST(Fsrs, GradeOutcomes) {
    const Day today = 20'802;
    struct Case {
        const char* name;
        std::optional<CardMemory> before;
        int reviews, lapses_after_again;
        int hard, good, easy; // days
    } cases[] = {
        {"new: S0 1.29, 2.31 and 8.30", std::nullopt, 1, 0, 1, 2, 8},
        {"three days after a first Good: S' 9.23, 13.83 and 23.88",
         CardMemory{2.3065, 2.118103970459015, today - 3, today - 1, 1, 0}, 2, 1, 9, 14, 24},
        {"the same day: S' 2.31, 2.31 and 3.95; Good a day after Hard",
         CardMemory{2.3065, 2.118103970459015, today, today + 2, 1, 0}, 2, 0, 2, 3, 4},
        {"the clock turned back: the same day, no lapse",
         CardMemory{2.3065, 2.118103970459015, today + 2, today + 5, 1, 0}, 2, 0, 2, 3, 4},
        {"the same day at S 30,000: one day apart", CardMemory{30'000, 5, today, today, 9, 2}, 10,
         2, 30'000, 30'001, 30'002},
        {"the same day at the longest: stepped down from it",
         CardMemory{36'500, 5, today, today, 9, 2}, 10, 2, 36'498, 36'499, 36'500},
        {"years later: at most 100 years", CardMemory{30'000, 1, today - 30'000, today - 1, 9, 0},
         10, 1, 36'498, 36'499, 36'500},
    };
    for (const Case& c : cases) {
        const GradeOutcomes outcomes = grade_outcomes(c.before, today);
        // Again is always due today. The other offsets follow in grade order.
        const int days[] = {0, c.hard, c.good, c.easy};
        for (const Grade grade : grades) {
            const CardMemory& after = after_grade(outcomes, grade);
            const std::string where = std::string(c.name) + ", " + name_of(grade);
            EXPECT_EQ(after.due, today + days[static_cast<int>(grade) - 1]) << where;
            EXPECT_EQ(after.last_review, today) << where;
            EXPECT_EQ(after.reviews, c.reviews) << where;
            // Again takes the case's count. Other grades keep the stored lapses, or 0 for a new
            // card.
            EXPECT_EQ(after.lapses, grade == Grade::again ? c.lapses_after_again
                                    : c.before            ? c.before->lapses
                                                          : 0)
                << where;
            // Recomputes the state with elapsed days clamped at 0. It is compared exactly, so
            // grade_outcomes must apply the same formulas without any extra rounding.
            const MemoryState expected =
                c.before ? next_memory({c.before->stability, c.before->difficulty}, grade,
                                       std::max(today - c.before->last_review, 0))
                         : first_memory(grade);
            EXPECT_EQ(after.stability, expected.stability) << where;
            EXPECT_EQ(after.difficulty, expected.difficulty) << where;
            // Grading one button directly must give the same card the outcome table holds for it.
            EXPECT_EQ(graded_card(c.before, grade, today), after) << where;
        }
    }
}

// Hard, Good and Easy a whole day apart at least, whatever the card's state; each at
// least a day, at most 100 years; Hard never later than its own interval and Easy never
// earlier than its own.
TEST(Fsrs, TheButtonsDaysAreInOrderForAnyState) {
    // A fixed seed makes the 20,000 sampled states repeat on every run.
    std::mt19937 random(20'261'215);
    // Sampling the logarithm spreads states evenly from the floor to the cap, rather than crowding
    // them near the cap.
    std::uniform_real_distribution<double> log_stability(std::log(min_stability),
                                                         std::log(max_stability));
    std::uniform_real_distribution<double> difficulty(1, 10);
    // Includes up to two days of a clock turned back.
    std::uniform_int_distribution<int> elapsed(-2, 3000);
    const Day today = 20'802;
    for (int n = 0; n < 20'000; ++n) {
        std::optional<CardMemory> card;
        // One state in 50 (400 of 20,000) is a new card. The rest have due one day after their
        // last review, 3 reviews and 1 lapse.
        if (n % 50 != 0) {
            const Day last = today - elapsed(random);
            card = CardMemory{
                std::exp(log_stability(random)), difficulty(random), last, last + 1, 3, 1};
        }
        const GradeOutcomes outcomes = grade_outcomes(card, today);
        const auto days = [&](Grade grade) { return after_grade(outcomes, grade).due - today; };
        // The interval of a grade's own new stability, before any spacing from the other buttons.
        // Hard may only be moved earlier than this, and Easy only later.
        const auto own = [&](Grade grade) {
            return interval_days(after_grade(outcomes, grade).stability);
        };
        const std::string where = card ? "S " + std::to_string(card->stability) + " D " +
                                             std::to_string(card->difficulty) + " last " +
                                             std::to_string(card->last_review - today)
                                       : "new";
        EXPECT_EQ(days(Grade::again), 0) << where;
        EXPECT_GE(days(Grade::hard), 1) << where;
        EXPECT_GE(days(Grade::good), days(Grade::hard) + 1) << where;
        EXPECT_GE(days(Grade::easy), days(Grade::good) + 1) << where;
        EXPECT_LE(days(Grade::easy), max_interval_days) << where;
        EXPECT_LE(days(Grade::hard), own(Grade::hard)) << where;
        EXPECT_GE(days(Grade::easy), own(Grade::easy)) << where;
        // HasFailure covers every expectation in the test so far, so the loop stops after the
        // first state that breaks one.
        if (::testing::Test::HasFailure())
            break; // one state is enough to tell
    }
}

// Counts from last_review (100), not from due (103): day 107 gives 7. Any day before the last
// review gives 0.
TEST(Fsrs, ElapsedDays) {
    const CardMemory card{3, 5, 100, 103, 1, 0};
    EXPECT_EQ(elapsed_days(card, 100), 0);
    EXPECT_EQ(elapsed_days(card, 107), 7);
    EXPECT_EQ(elapsed_days(card, 90), 0) << "a clock turned back";
}

} // namespace
} // namespace dravelo
