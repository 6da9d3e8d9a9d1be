/*
 * Walks catalog_renames in order. For each old text found under the notes or the practice cards
 * that the catalog no longer holds, it merges that value into the entry under the new text and
 * erases the old one. The new entry is made on demand, so a new text holding nothing yet simply
 * takes the old value. move_renamed_practice also relabels the log.
 */
#include "app/renamed_phrases.h"

#include <algorithm>
#include <string>

#include "data/catalog_renames.h"

namespace dravelo {
namespace {

bool in_catalog(const std::vector<Expression>& catalog, std::string_view spanish) {
    return std::ranges::any_of(catalog, [&](const Expression& e) { return e.spanish == spanish; });
}

// When both hold a memory, the one with the later last_review wins. On a tie, or when nothing
// moved, the memory already under the new text stays.
void join_memory(std::optional<CardMemory>& kept, const std::optional<CardMemory>& moved) {
    if (moved && (!kept || moved->last_review > kept->last_review))
        kept = moved;
}

} // namespace

bool move_renamed_notes(Notes& notes, const std::vector<Expression>& catalog) {
    bool moved = false;
    for (const CatalogRename& rename : catalog_renames()) {
        const auto old_note = notes.find(rename.from);
        if (old_note == notes.end() || in_catalog(catalog, rename.from))
            continue;
        std::string& note = notes[std::string{rename.to}];
        // An empty or identical note is replaced, so the same text is not written twice. A
        // different one is appended after a blank line.
        if (note.empty() || note == old_note->second)
            note = std::move(old_note->second);
        else
            note += "\n\n" + old_note->second;
        notes.erase(old_note);
        moved = true;
    }
    return moved;
}

bool move_renamed_practice(PracticeRecord& record, const std::vector<Expression>& catalog) {
    bool moved = false;
    for (const CatalogRename& rename : catalog_renames()) {
        // Every grade logged made a card, and both are saved together: a phrase with
        // no card has nothing in the log either.
        const auto old_card = record.cards.find(rename.from);
        if (old_card == record.cards.end() || in_catalog(catalog, rename.from))
            continue;
        CardDirections& card = record.cards[std::string{rename.to}];
        join_memory(card.spanish_to_english, old_card->second.spanish_to_english);
        join_memory(card.english_to_spanish, old_card->second.english_to_spanish);
        record.cards.erase(old_card);
        for (ReviewLogEntry& entry : record.log)
            if (entry.spanish == rename.from)
                entry.spanish = rename.to;
        moved = true;
    }
    return moved;
}

} // namespace dravelo
