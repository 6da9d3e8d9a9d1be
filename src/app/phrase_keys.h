// Notes and practice are kept under a phrase's Spanish text: when the text changes,
// what was kept under it moves to the new one.
#pragma once

#include <string_view>
#include <vector>

#include "data/expression.h"
#include "notes/notes_store.h"
#include "practice/practice_record.h"

namespace dravelo {

// Each moves what is kept under `from` to `to`, joined with what `to` already has:
// the notes one after the other, each direction's memory from the later review.
// True when anything moved.
bool move_note(Notes& notes, std::string_view from, std::string_view to);
bool move_practice(PracticeRecord& record, std::string_view from, std::string_view to);

// The same for every catalog phrase renamed since earlier versions. An old text that
// `catalog` still has (as a learner's own phrase, say) keeps what is under it.
bool move_renamed_notes(Notes& notes, const std::vector<Expression>& catalog);
bool move_renamed_practice(PracticeRecord& record, const std::vector<Expression>& catalog);

} // namespace dravelo
