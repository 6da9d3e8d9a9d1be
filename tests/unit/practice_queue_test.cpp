// The day's queue and the figures of the done screen, from a small record and its log.
#include <gtest/gtest.h>

#include "practice/practice_queue.h"
#include "support/fixtures.h"

namespace dravelo {
namespace {

using testing::entries;
using testing::entry;
using testing::every_position;

constexpr Day today = 20'802; // 2026-12-15
constexpr Direction forward = Direction::spanish_to_english;
constexpr Direction backward = Direction::english_to_spanish;

// A card reviewed `days_ago` with stability `stability`, due on `due`.
CardMemory reviewed(int days_ago, double stability, Day due) {
    // Fills the memory fields in order: stability, a fixed 5, the day of the last review, the due
    // day, then fixed 3 and 0; a negative days_ago puts the last review after today.
    return {stability, 5, today - days_ago, due, 3, 0};
}

// The Spanish texts of the cards at `positions` in the pool.
std::vector<std::string> keys_at(const std::vector<std::size_t>& positions,
                                 const std::vector<Expression>& cards,
                                 const std::vector<std::size_t>& pool) {
    std::vector<std::string> keys;
    // Each position indexes the pool, whose entry indexes the catalog, so the keys come back in
    // queue order.
    for (const std::size_t position : positions)
        keys.push_back(cards[pool[position]].spanish);
    return keys;
}

using Keys = std::vector<std::string>;

// A: overdue, B: due today with a lower chance of recall than A, C: due in three
// days; E was graded only the other way round; D and F were never graded.
PracticeRecord small_record() {
    // Only A and B are due forward by today; B's elapsed-to-stability ratio of 5/2 = 2.5 against
    // A's 20/10 = 2 gives it the lower recall. E has memory only backward, so forward it is still
    // new.
    PracticeRecord record;
    record.cards["A"].spanish_to_english =
        reviewed(20, 10, today - 1); // R = (1 + 19/81 * 2)^-0.5 = 0.825
    record.cards["B"].spanish_to_english =
        reviewed(5, 2, today); // R = (1 + 19/81 * 2.5)^-0.5 = 0.794
    record.cards["C"].spanish_to_english = reviewed(1, 4, today + 3);
    record.cards["E"].english_to_spanish = reviewed(9, 3, today - 5);
    return record;
}

// C is left out as not yet due; E, though graded backward, joins D and F among the new cards,
// which keep pool order.
TEST(DayQueue, DueByLowestChanceOfRecallThenNewInPoolOrder) {
    const std::vector<Expression> cards = entries({"A", "B", "C", "D", "E", "F"});
    const std::vector<std::size_t> pool = every_position(cards);
    const DayQueue queue = build_day_queue(small_record(), cards, pool, forward, today);
    EXPECT_EQ(keys_at(queue.due, cards, pool), (Keys{"B", "A"}));
    EXPECT_EQ(keys_at(queue.fresh, cards, pool), (Keys{"D", "E", "F"}))
        << "E's other direction does not count";
}

// Backward only E has memory, overdue by five days, so it alone is due; A, B and C, graded
// forward, are new here, C included although its forward review is still ahead.
TEST(DayQueue, TheOtherDirectionIsScheduledApart) {
    const std::vector<Expression> cards = entries({"A", "B", "C", "D", "E", "F"});
    const std::vector<std::size_t> pool = every_position(cards);
    const DayQueue queue = build_day_queue(small_record(), cards, pool, backward, today);
    EXPECT_EQ(keys_at(queue.due, cards, pool), (Keys{"E"}));
    EXPECT_EQ(keys_at(queue.fresh, cards, pool), (Keys{"A", "B", "C", "D", "F"}));
}

TEST(DayQueue, EqualChancesOfRecallKeepPoolOrder) {
    PracticeRecord record;
    for (const char* key : {"P", "Q", "R", "S"})
        record.cards[key].spanish_to_english = reviewed(3, 3.1262, today);
    // Overwrites the loop's entry for Q: six days elapsed against the others' three gives Q the
    // lowest recall, so it leads.
    record.cards["Q"].spanish_to_english = reviewed(6, 3.1262, today - 3); // lowest
    const std::vector<Expression> cards = entries({"S", "R", "Q", "P"});
    const std::vector<std::size_t> pool = every_position(cards);
    // The tied S, R and P follow Q in the pool's order, not in key order.
    EXPECT_EQ(keys_at(build_day_queue(record, cards, pool, forward, today).due, cards, pool),
              (Keys{"Q", "S", "R", "P"}));
}

TEST(DayQueue, ACardDueOnlyTheDayTheClockWasTurnedBackTo) {
    PracticeRecord record;
    // A's last review lies three days after today; the message says it counts as reviewed today,
    // so its recall of 1 ranks it after B, whose two elapsed days give less than 1.
    record.cards["A"].spanish_to_english =
        reviewed(-3, 5, today - 1); // last reviewed "in three days"
    record.cards["B"].spanish_to_english = reviewed(2, 5, today);
    const std::vector<Expression> cards = entries({"A", "B"});
    const std::vector<std::size_t> pool = every_position(cards);
    EXPECT_EQ(keys_at(build_day_queue(record, cards, pool, forward, today).due, cards, pool),
              (Keys{"B", "A"}))
        << "A counts as reviewed today: its chance of recall is 1";
}

// The day's new cards are the first new ones in pool order, as many as new_per_day less the cards
// started today. In these cases a card is started today if it has an entry today with 0 in the
// last field, which marks a first grade or a same-day repeat, while a nonzero value is a review; a
// key counts once across both directions. Example: limit 4 with old1 and old2 started leaves 2, so
// n1 and n2; three started against a limit of 2 yields none.
TEST(DayQueue, NewCardsWithinTheDaysLimit) {
    const std::vector<Expression> cards = entries({"n1", "n2", "n3", "n4", "n5", "n6"});
    const std::vector<std::size_t> pool = every_position(cards);
    struct Case {
        const char* name;
        int new_per_day;
        std::vector<ReviewLogEntry> log;
        Keys fresh;
    } cases[] = {
        {"limit above the pool", 10, {}, {"n1", "n2", "n3", "n4", "n5", "n6"}},
        {"limit of 4", 4, {}, {"n1", "n2", "n3", "n4"}},
        {"no new cards", 0, {}, {}},
        {"two started today",
         4,
         {{today, "old1", forward, Grade::good, 0}, {today, "old2", forward, Grade::again, 0}},
         {"n1", "n2"}},
        {"a card started today and repeated counts once",
         4,
         {{today, "old1", forward, Grade::again, 0}, {today, "old1", forward, Grade::good, 0}},
         {"n1", "n2", "n3"}},
        {"reviews and cards started on other days do not count",
         2,
         {{today - 1, "old1", forward, Grade::good, 0},
          {today, "old1", forward, Grade::good, 1},
          {today - 1, "old2", backward, Grade::good, 0},
          {today, "old2", backward, Grade::good, 1}},
         {"n1", "n2"}},
        {"a card started the other way round counts: one limit for both",
         2,
         {{today, "old1", backward, Grade::good, 0}},
         {"n1"}},
        {"a card started both ways today counts once",
         4,
         {{today, "old1", backward, Grade::good, 0},
          {today, "old1", forward, Grade::again, 0},
          {today, "old1", backward, Grade::good, 0}},
         {"n1", "n2", "n3"}},
        {"a card started this way today after a review the other way counts",
         2,
         {{today - 5, "old1", backward, Grade::good, 0},
          {today, "old1", backward, Grade::good, 5},
          {today, "old1", forward, Grade::good, 0}},
         {"n1"}},
        {"more started than the limit, which was lowered since",
         2,
         {{today, "old1", forward, Grade::good, 0},
          {today, "old2", forward, Grade::good, 0},
          {today, "old3", forward, Grade::good, 0}},
         {}},
    };
    // Each case builds its own record so that limits and logs do not carry over.
    for (const Case& c : cases) {
        PracticeRecord record;
        record.new_per_day = c.new_per_day;
        record.log = c.log;
        EXPECT_EQ(keys_at(build_day_queue(record, cards, pool, forward, today).fresh, cards, pool),
                  c.fresh)
            << c.name;
    }
}

// n2 and n4 were started backward today, so forward they have no memory and are new; they are
// queued without taking a slot, and the limit less the two already started (3 − 2 = 1) adds n1,
// all in pool order.
TEST(DayQueue, ACardStartedTheOtherWayTodayIsNewThisWayWithoutCountingAgain) {
    const std::vector<Expression> cards = entries({"n1", "n2", "n3", "n4", "n5"});
    const std::vector<std::size_t> pool = every_position(cards);
    PracticeRecord record;
    record.new_per_day = 3;
    for (const char* key : {"n2", "n4"}) {
        record.cards[key].english_to_spanish = reviewed(0, 2.3065, today + 2);
        record.log.push_back({today, key, backward, Grade::good, 0});
    }
    EXPECT_EQ(keys_at(build_day_queue(record, cards, pool, forward, today).fresh, cards, pool),
              (Keys{"n1", "n2", "n4"}))
        << "n2 and n4 took two of the three; n1 the last; n3 and n5 wait for tomorrow";
    // At a limit of 1 the budget 1 − 2 leaves nothing, yet n2 and n4, already counted, stay
    // queued.
    record.new_per_day = 1;
    EXPECT_EQ(keys_at(build_day_queue(record, cards, pool, forward, today).fresh, cards, pool),
              (Keys{"n2", "n4"}))
        << "beyond a lowered limit, the cards already counted";
    // Backward, n2 and n4 have memory due in two days and the budget is spent, so no card is new.
    EXPECT_EQ(keys_at(build_day_queue(record, cards, pool, backward, today).fresh, cards, pool),
              Keys{})
        << "the other way, nothing is left";
    // A day later today's entries no longer count, so n2 and n4 are ordinary new cards and the
    // limit of 1 lets only n1, first in the pool, through.
    EXPECT_EQ(keys_at(build_day_queue(record, cards, pool, forward, today + 1).fresh, cards, pool),
              (Keys{"n1"}))
        << "the next day starts afresh";
}

// Each key is kept at its first position: D at 0, A at 1, B at 2, F at 4; later copies are
// skipped.
TEST(DayQueue, AKeyTwiceInThePoolIsAskedOnce) {
    const std::vector<Expression> cards = entries({"D", "A", "B", "D", "F", "A", "B", "F"});
    const std::vector<std::size_t> pool = every_position(cards);
    const DayQueue queue = build_day_queue(small_record(), cards, pool, forward, today);
    EXPECT_EQ(queue.due, (std::vector<std::size_t>{2, 1}))
        << "B, then A, each at its first position";
    EXPECT_EQ(queue.fresh, (std::vector<std::size_t>{0, 4}))
        << "D and F, each at its first position";

    // A limit of 1 admits only D, at its first position.
    PracticeRecord limited = small_record();
    limited.new_per_day = 1;
    EXPECT_EQ(build_day_queue(limited, cards, pool, forward, today).fresh,
              (std::vector<std::size_t>{0}));
}

TEST(DayQueue, ThousandsOfCardsEachFoundByItsKey) {
    PracticeRecord record;
    record.new_per_day = max_new_per_day;
    std::vector<Expression> cards;
    for (int k = 0; k < 3000; ++k) {
        const std::string key = "card " + std::to_string(k);
        cards.push_back(entry(key));
        // Two cards in three graded, every other one of them due, the later in the pool
        // the longer ago.
        if (k % 3 != 2)
            record.cards[key].spanish_to_english = reviewed(k, 50, k % 2 == 0 ? today : today + 1);
        else
            record.cards[key].english_to_spanish = reviewed(1, 50, today);
    }
    const std::vector<std::size_t> pool = every_position(cards);
    const DayQueue queue = build_day_queue(record, cards, pool, forward, today);
    std::vector<std::size_t> due;
    // Counting down lists the due positions from the largest k, whose recall is lowest; they are
    // the k with k mod 6 of 0 or 4, 1000 in all.
    for (std::size_t k = pool.size(); k-- > 0;) {
        if (k % 3 != 2 && k % 2 == 0)
            due.push_back(k);
    }
    EXPECT_EQ(queue.due, due) << "longest ago first";
    // Fifty new cards from positions 2, 5, 8 onward, the fiftieth at 2 + 3 × 49 = 149.
    ASSERT_EQ(queue.fresh.size(), 50u);
    EXPECT_EQ(queue.fresh.front(), 2u);
    EXPECT_EQ(queue.fresh.back(), 149u);
    // Forecast index 0 is tomorrow: the odd k with k % 3 != 2, that is k mod 6 of 1 or 3, number
    // 1000.
    EXPECT_EQ(due_forecast(record, cards, pool, forward, today)[0], 1000);
}

// The pool picks cards of the catalog; the queue's positions are the pool's.
TEST(DayQueue, OnlyThePoolsCardsByTheirPlaceInThePool) {
    const std::vector<Expression> cards = entries({"X", "A", "Y", "B", "D", "F"});
    // Pool position 0 is catalog A, 1 is B and 2 is D; the queue holds those pool positions, so
    // B's 1 precedes A's 0.
    const std::vector<std::size_t> pool = {1, 3, 4};
    const DayQueue queue = build_day_queue(small_record(), cards, pool, forward, today);
    EXPECT_EQ(queue.due, (std::vector<std::size_t>{1, 0})) << "B, then A";
    EXPECT_EQ(queue.fresh, std::vector<std::size_t>{2}) << "D; X, Y and F are left out";
}

TEST(DayQueue, AnEmptyPoolOrRecord) {
    const std::vector<Expression> cards = entries({"A", "B"});
    // An empty pool gives an empty queue even though the record has due cards.
    const DayQueue nothing = build_day_queue(small_record(), cards, {}, forward, today);
    EXPECT_TRUE(nothing.due.empty());
    EXPECT_TRUE(nothing.fresh.empty());
    const std::vector<std::size_t> pool = every_position(cards);
    // With no record every pool card is new, and the default limit admits both.
    const DayQueue all_new = build_day_queue(PracticeRecord{}, cards, pool, forward, today);
    EXPECT_TRUE(all_new.due.empty());
    EXPECT_EQ(all_new.fresh, (std::vector<std::size_t>{0, 1}));
}

// Grades over six weeks, both directions; today's are last.
PracticeRecord logged_record() {
    PracticeRecord record;
    record.log = {
        {today - 40, "A", forward, Grade::good, 0},   // too old for the retention
        {today - 30, "B", forward, Grade::again, 3},  // a day too old
        {today - 29, "A", forward, Grade::again, 11}, // review: forgotten
        {today - 10, "B", forward, Grade::good, 20},  // review: recalled
        {today - 3, "C", forward, Grade::good, 0},    // first grade: not a review
        {today - 3, "C", forward, Grade::good, 0},    // same day: not a review
        {today - 2, "D", backward, Grade::again, 5},  // the other direction
        {today, "X", forward, Grade::again, 0},       // started today
        {today, "Y", forward, Grade::hard, 4},        // review: recalled
        {today, "X", forward, Grade::good, 0},        // X again the same day
        {today, "W", forward, Grade::good, 0},        // started today
        {today, "Z", backward, Grade::good, 0},       // started today the other way round
        {today, "Y", forward, Grade::again, 0},       // Y again the same day
        {today + 1, "V", forward, Grade::good, 7},    // from a clock set ahead for a while
    };
    return record;
}

TEST(PracticeLog, TodaysCounts) {
    const PracticeRecord record = logged_record();
    // Unlike the queue's shared limit, these counts are per direction: forward, X and W have
    // zero-field entries today while Y's entry with 4 is a review; cards_done counts distinct keys
    // graded that day, X once despite two grades.
    EXPECT_EQ(new_cards_started(record, forward, today), 2) << "X and W";
    EXPECT_EQ(cards_done(record, forward, today), 3) << "X, Y and W";
    EXPECT_EQ(new_cards_started(record, backward, today), 1) << "Z";
    EXPECT_EQ(cards_done(record, backward, today), 1) << "Z";
    EXPECT_EQ(new_cards_started(record, forward, today - 3), 1) << "C";
    EXPECT_EQ(cards_done(record, forward, today - 3), 1) << "C";
    EXPECT_EQ(cards_done(record, forward, today - 5), 0);
    EXPECT_EQ(new_cards_started(PracticeRecord{}, forward, today), 0);
}

TEST(PracticeLog, CardsLearnedInEachDirection) {
    PracticeRecord record = small_record();
    // Counts the cards with memory in a direction, due or not: C, due in three days, still counts.
    EXPECT_EQ(cards_learned(record, forward), 3) << "A, B and C";
    EXPECT_EQ(cards_learned(record, backward), 1) << "E";
    EXPECT_EQ(cards_learned(PracticeRecord{}, forward), 0);
}

// A review is an entry with a nonzero last field, and it is recalled on any grade but again. The
// window is the 30 days ending on the given day, so from today it reaches back to today − 29: A's
// lapse there counts, B's entry at today − 30 does not. One day on, A drops out and V joins.
TEST(PracticeLog, RetentionOverTheLastThirtyDays) {
    const PracticeRecord record = logged_record();
    struct Case {
        Direction direction;
        Day day;
        int reviews, recalled;
        const char* why;
    } cases[] = {
        {forward, today, 3, 2, "A forgotten, B and Y recalled"},
        {forward, today + 1, 3, 3, "B, Y and V recalled; A's lapse has left the window"},
        {backward, today, 1, 0, "D forgotten; Z's first grade is no review"},
        {backward, today - 3, 0, 0, "before D's lapse"},
        {backward, today + 28, 0, 0, "after D's lapse left the window"},
    };
    for (const Case& c : cases) {
        const Retention retention = retention_last_30_days(record, c.direction, c.day);
        EXPECT_EQ(retention.reviews, c.reviews) << c.why;
        EXPECT_EQ(retention.recalled, c.recalled) << c.why;
    }
    EXPECT_EQ(retention_last_30_days(PracticeRecord{}, forward, today).reviews, 0);
}

TEST(PracticeLog, ForecastAndNextDueDay) {
    PracticeRecord record;
    const struct {
        const char* key;
        Day due;
    } cards[] = {
        {"overdue", today - 3},    {"today", today},           {"tomorrow 1", today + 1},
        {"tomorrow 2", today + 1}, {"in a week", today + 7},   {"last day", today + 14},
        {"after", today + 15},     {"not in pool", today + 2},
    };
    // Every card but "other way" shares forward stability 3 and differs only in its due day.
    for (const auto& card : cards)
        record.cards[card.key].spanish_to_english = reviewed(1, 3, card.due);
    record.cards["other way"].english_to_spanish = reviewed(1, 3, today + 2);
    // "tomorrow 1" appears twice in the catalog; dropping the pool's last position leaves "not in
    // pool" out, and "never" has no memory at all.
    const std::vector<Expression> catalog =
        entries({"overdue", "today", "tomorrow 1", "tomorrow 2", "in a week", "last day", "after",
                 "tomorrow 1", "other way", "never", "not in pool"});
    std::vector<std::size_t> pool = every_position(catalog);
    pool.pop_back();

    // Index i counts cards due on today + 1 + i: tomorrow at 0, in a week at 6, last day at 13.
    // Overdue and today-due cards do not appear, and "after", at today + 15, is expected not to be
    // counted.
    std::array<int, forecast_days> expected{};
    expected[0] = 2; // tomorrow 1 (twice in the pool, counted once) and tomorrow 2
    expected[6] = 1;
    expected[13] = 1;
    EXPECT_EQ(due_forecast(record, catalog, pool, forward, today), expected);
    // The next due day lies strictly after the given day: from today + 1 the cards due on that day
    // are passed over for today + 7, and from today + 15 nothing lies later.
    EXPECT_EQ(next_due_day(record, catalog, pool, forward, today), today + 1);
    EXPECT_EQ(next_due_day(record, catalog, pool, forward, today + 1), today + 7);
    EXPECT_EQ(next_due_day(record, catalog, pool, forward, today + 15), std::nullopt);

    std::array<int, forecast_days> other_way{};
    other_way[1] = 1;
    // Backward only "other way" counts, due in two days, at index 1.
    EXPECT_EQ(due_forecast(record, catalog, pool, backward, today), other_way);
    EXPECT_EQ(next_due_day(record, catalog, pool, backward, today), today + 2);
    // An empty pool yields all zeros and no next due day.
    EXPECT_EQ(due_forecast(record, catalog, {}, forward, today),
              (std::array<int, forecast_days>{}));
    EXPECT_EQ(next_due_day(record, catalog, {}, forward, today), std::nullopt);
}

} // namespace
} // namespace dravelo
