// The learner's own phrases, which follow the built-in entries in the catalog. Each
// change keeps the selection, the search and the practice queue in step with the
// catalog, and has phrases.json saved after drawing.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "app/dravelo_app.h"

namespace dravelo {

// How long a deleted phrase can be brought back.
inline constexpr double undo_delete_seconds = 10;

std::span<const Expression> own_phrases(const DraveloApp& app);
bool is_own_phrase(const DraveloApp& app, std::size_t position);

// The catalog position of the entry with this Spanish text; none when no entry has it.
std::optional<std::size_t> catalog_position(const DraveloApp& app, std::string_view spanish);

// A phrase given without a respelling gets the program's own.
void fill_in_respelling(Expression& phrase);

// Appends phrases that are storable and whose Spanish texts the catalog does not have
// yet. The first of them is shown when it passes the filters. Here and in a change, a
// phrase without a respelling gets the program's.
void add_own_phrases(DraveloApp& app, std::vector<Expression> phrases);

// Replaces the learner's phrase at `position`; a new Spanish text takes its note and
// practice along.
void change_own_phrase(DraveloApp& app, std::size_t position, Expression phrase);

// Deletes the learner's phrase at `position`, to be brought back by `undo_delete`
// within undo_delete_seconds. Its note and practice stay, for the phrase's return.
void delete_own_phrase(DraveloApp& app, std::size_t position);
void undo_delete(DraveloApp& app);

// Deletes or brings back what the frame's buttons asked for; after drawing.
void act_on_phrase_requests(DraveloApp& app);

// Lets go of a deletion once it is too late to undo, at input clock `now`.
void expire_deleted_phrase(DraveloApp& app, double now);

} // namespace dravelo
