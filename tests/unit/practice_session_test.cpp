// A sitting of practice: which card comes next, what a grade records, and the cards
// graded Again coming back after three others or at once.
#include <gtest/gtest.h>

#include "practice/fsrs.h"
#include "practice/practice_session.h"
#include "support/fixtures.h"

namespace dravelo {
namespace {

using testing::entries;
using testing::every_position;

// Day numbers are plain integers, so the memories and due dates below are placed by adding days to
// or subtracting days from this fixed day.
constexpr Day today = 20'802;

// A learner at the practice screen, with every card in the pool: the queue is built
// afresh before each card.
struct Sitting {
    // Stored progress, which ask and run change in place: card memories by key and direction, the
    // direction asked, the daily new-card limit and the review log.
    PracticeRecord record;
    std::vector<Expression> cards;
    // Carried from card to card: the card being asked, whether its answer shows, and the cards
    // graded Again that are still waiting to return.
    PracticeSession session;

    // The card asked next, shown with its answer; "" when nothing is left.
    std::string ask() {
        // Every position of cards is in the pool, so no card is filtered out.
        const std::vector<std::size_t> pool = every_position(cards);
        // Rebuilt before each card so that the grades given since, and the due dates they set,
        // decide what is due.
        const DayQueue queue = build_day_queue(record, cards, pool, record.direction, today);
        // The result is a position into pool, not into cards, which is why cards[pool[*position]]
        // is used below. It is empty once no card remains.
        const std::optional<std::size_t> position = next_card(session, queue, cards, pool);
        if (!position)
            return "";
        ask_card(session, record, cards[pool[*position]].spanish, today);
        // grade_current ignores a card whose answer is hidden, so showing it here lets run grade
        // right after asking.
        session.answer_shown = true;
        // The key comes from the card that ask_card made current, which is the card the next grade
        // applies to.
        return session.current->spanish;
    }

    // The keys asked in turn, each given the grade `grades` has for it at that turn
    // (Good when none is left), until nothing is left or `limit` cards were asked.
    std::vector<std::string> run(std::vector<Grade> grades, std::size_t limit = 20) {
        std::vector<std::string> asked;
        for (std::size_t turn = 0; turn < limit; ++turn) {
            const std::string key = ask();
            if (key.empty())
                break;
            asked.push_back(key);
            // Grades follow turns, not cards: {again} grades only the first card asked Again, and
            // every later turn gets Good.
            grade_current(session, record, turn < grades.size() ? grades[turn] : Grade::good);
        }
        return asked;
    }
};

using Keys = std::vector<std::string>;
constexpr Grade again = Grade::again;
constexpr Grade good = Grade::good;

// A is graded Again at turn 0. B, C and D, three others, are then graded Good, so A returns after
// them and before E. Its Good on return ends its wait.
TEST(PracticeSession, AgainComesBackAfterThreeOthers) {
    Sitting sitting{{}, entries({"A", "B", "C", "D", "E", "F"}), {}};
    EXPECT_EQ(sitting.run({again}), (Keys{"A", "B", "C", "D", "A", "E", "F"}));
}

TEST(PracticeSession, AgainComesBackAtOnceWhenNothingElseIsLeft) {
    Sitting sitting{{}, entries({"A", "B"}), {}};
    EXPECT_EQ(sitting.run({again}), (Keys{"A", "B", "A"}));

    Sitting alone{{}, entries({"A"}), {}};
    // The lone card is asked four times: three Agains, each returning at once, then a Good.
    EXPECT_EQ(alone.run({again, again, again}), (Keys{"A", "A", "A", "A"}));
    EXPECT_EQ(alone.record.cards["A"].spanish_to_english->lapses, 0) << "all on one day";
    // Every grade counts as a review, including repeats on the same day.
    EXPECT_EQ(alone.record.cards["A"].spanish_to_english->reviews, 4);
}

TEST(PracticeSession, SeveralCardsGradedAgain) {
    Sitting sitting{{}, entries({"A", "B", "C", "D", "E", "F", "G"}), {}};
    // A and B forgotten; B comes back after C, D and A; then A's second Again waits
    // for B, E and F.
    EXPECT_EQ(sitting.run({again, again, good, good, again, good, good, good, good, good}),
              (Keys{"A", "B", "C", "D", "A", "B", "E", "F", "A", "G"}));
}

TEST(PracticeSession, AReturningCardDueTodayWaitsItsTurn) {
    Sitting sitting{{}, entries({"R", "N1", "N2", "N3", "N4"}), {}};
    // Both day fields lie before today, so R is a due card and not a new one.
    sitting.record.cards["R"].spanish_to_english = CardMemory{5, 5, today - 10, today - 2, 3, 0};
    // R, forgotten, stays due today and first among the due cards, yet waits for
    // three others.
    EXPECT_EQ(sitting.run({again}), (Keys{"R", "N1", "N2", "N3", "R", "N4"}));
    const CardMemory& memory = *sitting.record.cards["R"].spanish_to_english;
    EXPECT_EQ(memory.lapses, 1);
    EXPECT_EQ(memory.reviews, 5);
    // After Again, R is no longer due today, so only the session's returning list brought it back.
    EXPECT_GT(memory.due, today);
}

TEST(PracticeSession, DueCardsBeforeNewOnes) {
    Sitting sitting{{}, entries({"N1", "D1", "N2", "D2", "Later"}), {}};
    // With one new card a day, only N1 of the two new cards is asked. Later, not yet due, is never
    // asked. D2 comes before D1 even though it is listed after it.
    sitting.record.new_per_day = 1;
    sitting.record.cards["D1"].spanish_to_english = CardMemory{30, 5, today - 40, today - 10, 3, 0};
    sitting.record.cards["D2"].spanish_to_english = CardMemory{3, 5, today - 40, today - 37, 3, 0};
    sitting.record.cards["Later"].spanish_to_english =
        CardMemory{30, 5, today - 1, today + 29, 3, 0};
    EXPECT_EQ(sitting.run({}), (Keys{"D2", "D1", "N1"}));
}

TEST(PracticeSession, ACardAgainLeftThePool) {
    PracticeSession session;
    session.returning = {{"Gone", 0}, {"B", 2}};
    const std::vector<Expression> cards = entries({"Gone", "A", "B"});
    // These are positions into cards: A and B. Gone, at 0, is outside the pool. Results are
    // positions into this pool, so 0 is A and 1 is B.
    const std::vector<std::size_t> pool = {1, 2};
    // B still has two others to wait for, so the queued card comes first.
    EXPECT_EQ(next_card(session, {{}, {0}}, cards, pool), 0u)
        << "Gone is not in the pool; B still waits";
    EXPECT_EQ(next_card(session, {}, cards, pool), 1u) << "nothing else: B at once";
    session.returning = {{"Gone", 0}};
    EXPECT_EQ(next_card(session, {}, cards, pool), std::nullopt);
}

TEST(PracticeSession, GradingRecordsTheGradeAndCountsTheReturningCards) {
    PracticeRecord record;
    record.direction = Direction::english_to_spanish;
    const CardMemory before{4, 6, today - 6, today - 1, 2, 1};
    record.cards["B"].english_to_spanish = before;
    PracticeSession session;
    session.returning = {{"A", 2}, {"B", 1}, {"C", 0}};
    ask_card(session, record, "B", today);
    session.answer_shown = true;

    grade_current(session, record, Grade::hard);
    EXPECT_EQ(session.current, std::nullopt);
    EXPECT_FALSE(session.answer_shown);
    ASSERT_EQ(session.returning.size(), 2u) << "B has come back: it leaves the list";
    EXPECT_EQ(session.returning[0].spanish, "A");
    // Grading B takes one off each other waiting count: A goes from 2 to 1, while C, already at 0,
    // stays there.
    EXPECT_EQ(session.returning[0].others_to_wait, 1);
    EXPECT_EQ(session.returning[1].spanish, "C");
    EXPECT_EQ(session.returning[1].others_to_wait, 0);
    // Only the asked direction is updated, with the memory that graded_card gives from the old
    // one.
    EXPECT_EQ(record.cards["B"].english_to_spanish, graded_card(before, Grade::hard, today));
    EXPECT_EQ(record.cards["B"].spanish_to_english, std::nullopt);
    // The last field, 6, equals today less the third field of before, today - 6.
    EXPECT_EQ(record.log, (std::vector<ReviewLogEntry>{
                              {today, "B", Direction::english_to_spanish, Grade::hard, 6}}));

    ask_card(session, record, "New", today);
    session.answer_shown = true;
    grade_current(session, record, Grade::again);
    ASSERT_EQ(session.returning.size(), 3u);
    EXPECT_EQ(session.returning[0].others_to_wait, 0);
    EXPECT_EQ(session.returning[2].spanish, "New");
    // The new entry joins at the back with the full wait, which its own grade does not lessen.
    EXPECT_EQ(session.returning[2].others_to_wait, cards_before_again_returns);
    EXPECT_EQ(record.cards["New"].english_to_spanish,
              graded_card(std::nullopt, Grade::again, today));
    EXPECT_EQ(record.log.back(),
              (ReviewLogEntry{today, "New", Direction::english_to_spanish, Grade::again, 0}));
}

TEST(PracticeSession, NothingIsGradedBeforeTheAnswerShows) {
    PracticeRecord record;
    PracticeSession session;
    session.returning = {{"A", 2}};
    ask_card(session, record, "B", today);
    // The answer is hidden, so this grade changes nothing: the card stays current, the record
    // stays empty and A's wait stays at 2.
    grade_current(session, record, Grade::good);
    EXPECT_EQ(session.current->spanish, "B");
    EXPECT_EQ(record, PracticeRecord{});
    EXPECT_EQ(session.returning[0].others_to_wait, 2);

    session.current.reset();
    session.answer_shown = true;
    grade_current(session, record, Grade::good);
    EXPECT_EQ(record, PracticeRecord{}) << "no card asked";
}

TEST(PracticeSession, ClockTurnedBackLogsNoElapsedDays) {
    PracticeRecord record;
    record.cards["A"].spanish_to_english = CardMemory{4, 6, today + 2, today + 6, 2, 0};
    PracticeSession session;
    ask_card(session, record, "A", today);
    session.answer_shown = true;
    grade_current(session, record, Grade::again);
    // The elapsed days would be negative, today less today + 2, and are logged as 0.
    EXPECT_EQ(record.log.back().elapsed_days, 0);
    EXPECT_EQ(record.cards["A"].spanish_to_english->lapses, 0);
}

} // namespace
} // namespace dravelo
