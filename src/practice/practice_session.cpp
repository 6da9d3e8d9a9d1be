// The card asked next in a sitting, and what a grade changes.
#include "practice/practice_session.h"

#include <algorithm>

namespace dravelo {
namespace {

// Scans the pool in order and gives the position of the first entry whose Spanish text matches;
// none when the pool does not hold it, so a returning card no longer in the pool is passed over.
std::optional<std::size_t> position_in_pool(const std::vector<Expression>& catalog,
                                            const std::vector<std::size_t>& pool,
                                            const std::string& spanish) {
    const auto found = std::find_if(pool.begin(), pool.end(), [&](std::size_t position) {
        return catalog[position].spanish == spanish;
    });
    if (found == pool.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - pool.begin());
}

// The first position of `positions` whose card is not a returning card still waiting.
std::optional<std::size_t> first_not_waiting(const PracticeSession& session,
                                             const std::vector<std::size_t>& positions,
                                             const std::vector<Expression>& catalog,
                                             const std::vector<std::size_t>& pool) {
    for (const std::size_t position : positions) {
        const bool waiting = std::any_of(
            session.returning.begin(), session.returning.end(), [&](const ReturningCard& card) {
                // Only a card with wait left blocks a position; one whose count has reached 0 is
                // asked from the returning list instead.
                return card.others_to_wait > 0 && card.spanish == catalog[pool[position]].spanish;
            });
        if (!waiting)
            return position;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> next_card(const PracticeSession& session, const DayQueue& queue,
                                     const std::vector<Expression>& catalog,
                                     const std::vector<std::size_t>& pool) {
    // Returning cards are kept oldest first, so the oldest whose wait is over wins.
    for (const ReturningCard& card : session.returning) {
        if (card.others_to_wait > 0)
            continue;
        if (const auto position = position_in_pool(catalog, pool, card.spanish))
            return position;
    }
    if (const auto position = first_not_waiting(session, queue.due, catalog, pool))
        return position;
    if (const auto position = first_not_waiting(session, queue.fresh, catalog, pool))
        return position;
    // Nothing else is left: a card graded Again comes back at once.
    for (const ReturningCard& card : session.returning) {
        // Reached only when every due and new card is exhausted or blocked, so the oldest
        // returning card still in the pool is asked despite its remaining wait.
        if (const auto position = position_in_pool(catalog, pool, card.spanish))
            return position;
    }
    return std::nullopt;
}

void ask_card(PracticeSession& session, const PracticeRecord& record, std::string spanish,
              Day today) {
    const auto found = record.cards.find(spanish);
    // The memory is taken in the record's current direction; a card missing from the record passes
    // none to grade_outcomes.
    const std::optional<CardMemory> memory =
        found == record.cards.end() ? std::nullopt : memory_in(found->second, record.direction);
    // The outcomes are fixed here, so the interval a grade button shows is exactly what
    // grade_current stores.
    session.current = AskedCard{std::move(spanish), grade_outcomes(memory, today)};
    session.answer_shown = false;
}

int interval_after(const AskedCard& card, Grade grade) {
    const CardMemory& after = after_grade(card.outcomes, grade);
    // For example, an outcome reviewed on day 100 and due on day 104 gives 4.
    return after.due - after.last_review;
}

void grade_current(PracticeSession& session, PracticeRecord& record, Grade grade) {
    if (!session.current || !session.answer_shown)
        return;
    // Clearing current here makes a repeated grade call do nothing.
    const AskedCard asked = std::move(*session.current);
    session.current.reset();
    session.answer_shown = false;

    // operator[] inserts an empty card when the record lacks one, so its memory starts as none and
    // the elapsed days are 0.
    std::optional<CardMemory>& memory = memory_in(record.cards[asked.spanish], record.direction);
    const CardMemory& graded = after_grade(asked.outcomes, grade);
    const Day today = graded.last_review;
    // Read before the next line overwrites the memory; a 0 is what the queue reads as the card
    // being started.
    const int elapsed = memory ? elapsed_days(*memory, today) : 0;
    memory = graded;
    record.log.push_back({today, asked.spanish, record.direction, grade, elapsed});

    // The graded card leaves the returning list before the countdown, so it never counts itself;
    // each other card's wait drops by one, floored at 0: a card entered with 3 returns after three
    // other grades.
    std::erase_if(session.returning,
                  [&](const ReturningCard& card) { return card.spanish == asked.spanish; });
    for (ReturningCard& card : session.returning)
        card.others_to_wait = std::max(card.others_to_wait - 1, 0);
    // A card graded Again rejoins at the end with the full wait, even when it was returning
    // already.
    if (grade == Grade::again)
        session.returning.push_back({asked.spanish, cards_before_again_returns});
}

} // namespace dravelo
