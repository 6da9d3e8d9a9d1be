// What a learner kept under a catalog phrase's old text, moved to its new text.
#pragma once

#include <vector>

#include "data/expression.h"
#include "notes/notes_store.h"
#include "practice/practice_record.h"

namespace dravelo {

// Each moves what is kept under a renamed phrase's old text to its new text, and
// tells whether anything moved. An old text that `catalog` still has (as a learner's
// own phrase, say) keeps what is under it. What both texts hold is joined: the notes
// one after the other, each direction's memory from the later review.
bool move_renamed_notes(Notes& notes, const std::vector<Expression>& catalog);
bool move_renamed_practice(PracticeRecord& record, const std::vector<Expression>& catalog);

} // namespace dravelo
