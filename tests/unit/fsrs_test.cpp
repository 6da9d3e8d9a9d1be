// The scheduler's formulas: values worked out by hand from the published parameters,
// and the properties every grade keeps.
#include <cmath>

#include <gtest/gtest.h>

#include "practice/fsrs.h"

namespace dravelo {
namespace {

constexpr Grade grades[] = {Grade::again, Grade::hard, Grade::good, Grade::easy};
constexpr double tolerance = 1e-9;

TEST(Fsrs, FirstGrade) {
    struct Case {
        Grade grade;
        double stability;  // w[G-1]
        double difficulty; // w4 - e^(w5 (G-1)) + 1
    } cases[] = {
        {Grade::again, 0.4072, 7.2102},
        {Grade::hard, 1.1829, 6.508547223894037},
        {Grade::good, 3.1262, 5.314577829570867},
        {Grade::easy, 15.4722, 3.28285649513529},
    };
    for (const Case& c : cases) {
        const MemoryState memory = first_memory(c.grade);
        EXPECT_NEAR(memory.stability, c.stability, tolerance) << static_cast<int>(c.grade);
        EXPECT_NEAR(memory.difficulty, c.difficulty, tolerance) << static_cast<int>(c.grade);
    }
}

TEST(Fsrs, Retrievability) {
    EXPECT_DOUBLE_EQ(retrievability(0, 3.1262), 1.0);
    EXPECT_NEAR(retrievability(3.1262, 3.1262), 0.9, 1e-15) << "stability: the days to 90 %";
    EXPECT_NEAR(retrievability(243, 19), 0.5, 1e-15) << "(1 + 19/81 * 243/19)^-0.5 = 4^-0.5";
    EXPECT_DOUBLE_EQ(retrievability(-5, 3.1262), 1.0) << "a clock turned back";
    EXPECT_EQ(retrievability(3, 0), 0.0) << "no stability: forgotten";
    double previous = 1;
    for (int day = 1; day < 400; ++day) {
        const double recall = retrievability(day, 10);
        EXPECT_LT(recall, previous) << day;
        previous = recall;
    }
}

TEST(Fsrs, IntervalIsTheStabilityInWholeDays) {
    struct Case {
        double stability;
        int days;
    } cases[] = {
        {3.1262, 3},
        {15.4722, 15},
        {1.1829, 1},
        {0.4072, 1},
        {0.01, 1},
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

TEST(Fsrs, NextDifficultyFromAGoodFirstGrade) {
    struct Case {
        Grade grade;
        double difficulty;
    } cases[] = {
        {Grade::again, 6.350072613439947},
        {Grade::hard, 5.8085540818925105},
        {Grade::good, 5.267035550345074},
        {Grade::easy, 4.725517018797638},
    };
    const MemoryState first = first_memory(Grade::good);
    for (const Case& c : cases) {
        for (const int elapsed : {0, 3, 300}) {
            EXPECT_NEAR(next_memory(first, c.grade, elapsed).difficulty, c.difficulty, tolerance)
                << static_cast<int>(c.grade) << " after " << elapsed
                << " days: the same on any day";
        }
    }
}

TEST(Fsrs, StabilityOnALaterDay) {
    // A card first graded Good (S 3.1262, D 5.3146), graded again three days later.
    struct Case {
        Grade grade;
        double stability;
    } cases[] = {
        {Grade::again, 1.0963747803713895}, // lapse, below its cap S / e^(w17 w18) = 2.2462
        {Grade::hard, 5.114920977253293},
        {Grade::good, 11.388439207533414},
        {Grade::easy, 27.47171404891796},
    };
    const MemoryState first = first_memory(Grade::good);
    for (const Case& c : cases)
        EXPECT_NEAR(next_memory(first, c.grade, 3).stability, c.stability, tolerance)
            << static_cast<int>(c.grade);
}

TEST(Fsrs, StabilityOnTheSameDay) {
    // S e^(w17 (G - 3 + w18)), from S = 3.1262.
    struct Case {
        Grade grade;
        double stability;
    } cases[] = {
        {Grade::again, 1.5897885015306676},
        {Grade::hard, 2.6300450872380146},
        {Grade::good, 4.350979488306093},
        {Grade::easy, 7.197984019179336},
    };
    const MemoryState first = first_memory(Grade::good);
    for (const Case& c : cases) {
        EXPECT_NEAR(next_memory(first, c.grade, 0).stability, c.stability, tolerance)
            << static_cast<int>(c.grade);
        EXPECT_NEAR(next_memory(first, c.grade, -2).stability, c.stability, tolerance)
            << static_cast<int>(c.grade) << ": a clock turned back counts as the same day";
    }
}

TEST(Fsrs, LapseIsCapped) {
    // A card of small stability, long forgotten: the lapse formula gives 0.49 days,
    // more than the 0.1 it had; the cap S / e^(w17 w18) holds it below that.
    const MemoryState small{0.1, 1};
    const MemoryState lapsed = next_memory(small, Grade::again, 1000);
    EXPECT_NEAR(lapsed.stability, 0.1 / std::exp(0.5034 * 0.6567), tolerance);
}

TEST(Fsrs, StabilityNeverFallsBelowAHundredthOfADay) {
    MemoryState memory = first_memory(Grade::again);
    for (int again = 0; again < 20; ++again)
        memory = next_memory(memory, Grade::again, 0);
    EXPECT_DOUBLE_EQ(memory.stability, 0.01);
    EXPECT_DOUBLE_EQ(next_memory({0.01, 10}, Grade::again, 1).stability, 0.01);
}

TEST(Fsrs, PropertiesOfEveryGrade) {
    const MemoryState states[] = {{0.1, 1},  {0.5, 3},  {3.1262, 5.3},
                                  {20, 7.5}, {400, 10}, {20'000, 2}};
    for (const MemoryState state : states) {
        for (const int elapsed : {0, 1, 5, 30, 365, 3000}) {
            double previous_stability = 0;
            double previous_difficulty = 11;
            for (const Grade grade : grades) {
                const MemoryState next = next_memory(state, grade, elapsed);
                const std::string where = "S " + std::to_string(state.stability) + " D " +
                                          std::to_string(state.difficulty) + " after " +
                                          std::to_string(elapsed) + " days, grade " +
                                          std::to_string(static_cast<int>(grade));
                EXPECT_GE(next.difficulty, 1) << where;
                EXPECT_LE(next.difficulty, 10) << where;
                EXPECT_GE(next.stability, 0.01) << where;
                EXPECT_GT(next.stability, previous_stability)
                    << where << ": a better grade, a longer memory";
                EXPECT_LE(next.difficulty, previous_difficulty)
                    << where << ": a better grade, an easier card";
                if (elapsed >= 1 && grade != Grade::again) {
                    EXPECT_GE(next.stability, state.stability)
                        << where << ": a recall never shortens it";
                }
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

TEST(Fsrs, GradedCard) {
    const Day today = 20'802;
    struct Case {
        const char* name;
        std::optional<CardMemory> before;
        Grade grade;
        int reviews, lapses;
        Day due;
    } cases[] = {
        {"new, Again: due today", std::nullopt, Grade::again, 1, 0, today},
        {"new, Hard", std::nullopt, Grade::hard, 1, 0, today + 1},
        {"new, Good: S 3.1262", std::nullopt, Grade::good, 1, 0, today + 3},
        {"new, Easy: S 15.4722", std::nullopt, Grade::easy, 1, 0, today + 15},
        {"Again on a later day: a lapse", CardMemory{3.1262, 5.3, today - 3, today, 1, 0},
         Grade::again, 2, 1, today},
        {"Again the same day: no lapse", CardMemory{3.1262, 5.3, today, today, 4, 2}, Grade::again,
         5, 2, today},
        {"Again with the clock turned back: no lapse",
         CardMemory{3.1262, 5.3, today + 2, today + 5, 1, 0}, Grade::again, 2, 0, today},
        {"Good on a later day", CardMemory{3.1262, 5.314577829570867, today - 3, today, 1, 0},
         Grade::good, 2, 0, today + 11},
        {"Good the same day", CardMemory{3.1262, 5.3, today, today, 1, 0}, Grade::good, 2, 0,
         today + 4},
        {"Easy years later: at most 100 years",
         CardMemory{30'000, 1, today - 30'000, today - 1, 9, 0}, Grade::easy, 10, 0,
         today + 36'500},
    };
    for (const Case& c : cases) {
        const CardMemory after = graded_card(c.before, c.grade, today);
        EXPECT_EQ(after.reviews, c.reviews) << c.name;
        EXPECT_EQ(after.lapses, c.lapses) << c.name;
        EXPECT_EQ(after.last_review, today) << c.name;
        EXPECT_EQ(after.due, c.due) << c.name;
        const MemoryState expected =
            c.before ? next_memory({c.before->stability, c.before->difficulty}, c.grade,
                                   std::max(today - c.before->last_review, 0))
                     : first_memory(c.grade);
        EXPECT_EQ(after.stability, expected.stability) << c.name;
        EXPECT_EQ(after.difficulty, expected.difficulty) << c.name;
    }
}

TEST(Fsrs, ElapsedDays) {
    const CardMemory card{3, 5, 100, 103, 1, 0};
    EXPECT_EQ(elapsed_days(card, 100), 0);
    EXPECT_EQ(elapsed_days(card, 107), 7);
    EXPECT_EQ(elapsed_days(card, 90), 0) << "a clock turned back";
}

} // namespace
} // namespace dravelo
