// One sitting of practice: which card is asked, whether its answer shows, and the
// cards graded Again that come back after a few others.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "data/expression.h"
#include "practice/fsrs.h"
#include "practice/practice_queue.h"
#include "practice/practice_record.h"

namespace dravelo {

// A card graded Again returns after at least this many other cards.
inline constexpr int cards_before_again_returns = 3;

struct ReturningCard {
    std::string spanish;
    int others_to_wait = cards_before_again_returns; // cards still to be graded before it returns
};

// The card asked, with what each grade would make of it: worked out once, as it is
// asked, so that a grade stores what its button showed.
struct AskedCard {
    std::string spanish;
    GradeOutcomes outcomes;
};

struct PracticeSession {
    std::vector<ReturningCard> returning; // graded Again in this sitting, oldest first
    std::optional<AskedCard> current;
    bool answer_shown = false;
};

// The pool position of the card to ask next: a returning card whose wait is over,
// else the first of the day's due cards, else the first new card, else a returning
// card at once; none when nothing is left. A returning card still waiting is not
// asked from the due or new cards either. `queue` must be built from the record as it
// is now: build it again after every grade.
std::optional<std::size_t> next_card(const PracticeSession& session, const DayQueue& queue,
                                     const std::vector<Expression>& catalog,
                                     const std::vector<std::size_t>& pool);

// Asks the card `spanish` on `today`, its answer hidden.
void ask_card(PracticeSession& session, const PracticeRecord& record, std::string spanish,
              Day today);

// The days until `card` would be due again after `grade`: what that grade stores.
int interval_after(const AskedCard& card, Grade grade);

// Grades the current card on the day it was asked: its memory changes, a line joins the log,
// returning cards count it, and a card graded Again joins them. The answer must be
// shown; nothing happens otherwise.
void grade_current(PracticeSession& session, PracticeRecord& record, Grade grade);

} // namespace dravelo
