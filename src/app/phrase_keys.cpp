/*
 * Moves the notes and practice kept under one Spanish text to another, merging them with whatever
 * the new text already holds. Notes are joined as text, each card direction keeps the memory with
 * the later review, and log entries are rewritten to the new text. The rename passes apply this to
 * each catalog rename, but skip any old text the catalog still holds.
 */
#include "app/phrase_keys.h"

#include <algorithm>
#include <string>

#include "data/catalog_renames.h"

namespace dravelo {
namespace {

bool in_catalog(const std::vector<Expression>& catalog, std::string_view spanish) {
    return std::ranges::any_of(catalog, [&](const Expression& e) { return e.spanish == spanish; });
}

// The moved memory wins when none is kept or its last review is later; a tie keeps the existing
// one. Kept on day 10 and moved on day 12: the moved one replaces it.
void join_memory(std::optional<CardMemory>& kept, const std::optional<CardMemory>& moved) {
    if (moved && (!kept || moved->last_review > kept->last_review))
        kept = moved;
}

} // namespace

bool move_note(Notes& notes, std::string_view from, std::string_view to) {
    const auto old_note = notes.find(from);
    // from == to is refused because moving onto itself would end with the erase below deleting the
    // only note.
    if (old_note == notes.end() || from == to)
        return false;
    // The lookup creates an empty note under `to` when there is none, which then simply takes the
    // old text.
    std::string& note = notes[std::string{to}];
    // An identical note is not doubled. Different notes are joined with a blank line between them,
    // the target's first.
    if (note.empty() || note == old_note->second)
        note = std::move(old_note->second);
    else
        note += "\n\n" + old_note->second;
    notes.erase(old_note);
    return true;
}

bool move_practice(PracticeRecord& record, std::string_view from, std::string_view to) {
    // Every grade logged made a card, and both are saved together: a phrase with no
    // card has nothing in the log either.
    const auto old_card = record.cards.find(from);
    // Refused for from == to, which would otherwise erase the card it had just merged into.
    if (old_card == record.cards.end() || from == to)
        return false;
    CardDirections& card = record.cards[std::string{to}];
    join_memory(card.spanish_to_english, old_card->second.spanish_to_english);
    join_memory(card.english_to_spanish, old_card->second.english_to_spanish);
    record.cards.erase(old_card);
    // Every log entry under the old text follows it, so the cards and the log stay keyed by the
    // same text.
    for (ReviewLogEntry& entry : record.log)
        if (entry.spanish == from)
            entry.spanish = to;
    return true;
}

bool move_renamed_notes(Notes& notes, const std::vector<Expression>& catalog) {
    bool moved = false;
    // `|| moved` comes last so that move_note runs for every rename, even after an earlier one has
    // moved something.
    for (const CatalogRename& rename : catalog_renames())
        if (notes.contains(rename.from) && !in_catalog(catalog, rename.from))
            moved = move_note(notes, rename.from, rename.to) || moved;
    return moved;
}

bool move_renamed_practice(PracticeRecord& record, const std::vector<Expression>& catalog) {
    bool moved = false;
    for (const CatalogRename& rename : catalog_renames())
        if (record.cards.contains(rename.from) && !in_catalog(catalog, rename.from))
            moved = move_practice(record, rename.from, rename.to) || moved;
    return moved;
}

} // namespace dravelo
