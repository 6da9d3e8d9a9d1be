/*
 * Keeps the learner's phrases as the tail of app.catalog, after its first builtin_count entries,
 * and changes them only by adding, changing, or deleting with undo. Each change updates the
 * filtered selection through entries_appended, entry_changed, entry_removed or entry_inserted. It
 * then sets phrases_changed and drops the practice queue's source so the queue is rebuilt. A
 * deleted phrase waits in app.deleted_phrase until it is undone, expires on the input clock, or is
 * cleared by an addition. Buttons only set delete_requested or undo_requested, and
 * act_on_phrase_requests carries them out after drawing.
 */
#include "app/own_phrases.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "app/phrase_keys.h"
#include "app/phrases_loading.h"
#include "app/selection.h"
#include "phrases/phrases_file.h"
#include "respelling/respelling.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

// The catalog changed: the pool and the day's queue are made again from it.
void catalog_changed(DraveloApp& app) {
    app.phrases_changed = true;
    app.practice.queue_source.reset();
}

} // namespace

// Only a blank respelling is replaced; one the learner wrote is kept as given.
void fill_in_respelling(Expression& phrase) {
    if (is_blank(phrase.transcription))
        phrase.transcription = std::string(trim(respell(phrase.spanish)));
}

std::span<const Expression> own_phrases(const DraveloApp& app) {
    // subspan needs builtin_count to be no more than the catalog's size.
    return std::span<const Expression>(app.catalog).subspan(app.builtin_count);
}

bool is_own_phrase(const DraveloApp& app, std::size_t position) {
    return position >= app.builtin_count && position < app.catalog.size();
}

// A linear search; if two entries shared a text, the first position would be returned.
std::optional<std::size_t> catalog_position(const DraveloApp& app, std::string_view spanish) {
    const auto found = std::find_if(app.catalog.begin(), app.catalog.end(),
                                    [&](const Expression& e) { return e.spanish == spanish; });
    if (found == app.catalog.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - app.catalog.begin());
}

void add_own_phrases(DraveloApp& app, std::vector<Expression> phrases) {
    // Loading is finished first so that the duplicate check below sees every phrase already
    // loaded.
    finish_loading_phrases(app, true);
    // Tens of thousands of rows may come at once: each text is looked up in a set.
    std::unordered_set<std::string_view> taken;
    taken.reserve(app.catalog.size() + phrases.size());
    for (const Expression& entry : app.catalog)
        taken.insert(entry.spanish);
    std::vector<Expression> kept;
    kept.reserve(phrases.size());
    // Unstorable phrases are skipped without notice, and so are duplicates within the batch: the
    // second of two rows with the same text finds the first's text already in the set.
    for (Expression& phrase : phrases) {
        if (!is_storable_phrase(phrase) || taken.contains(phrase.spanish))
            continue;
        fill_in_respelling(phrase);
        kept.push_back(std::move(phrase)); // reserved: the texts in the set stay put
        taken.insert(kept.back().spanish);
    }
    phrases = std::move(kept);
    if (phrases.empty())
        return;
    const std::size_t first = app.catalog.size();
    const std::size_t shown_before = app.filtered.size();
    app.catalog.insert(app.catalog.end(), std::make_move_iterator(phrases.begin()),
                       std::make_move_iterator(phrases.end()));
    entries_appended(app, first);
    // Example: with 12 cards shown before and the first new phrase at catalog position 500, the
    // card moves only when filtered[12] is 500, that is, when the first new phrase passed the
    // filters; otherwise the current card stays.
    if (app.filtered.size() > shown_before && app.filtered[shown_before] == first) {
        app.settings.index = shown_before;
        app.card_moved = true;
    }
    app.deleted_phrase.reset(); // its place in the catalog is no longer known
    catalog_changed(app);
}

void change_own_phrase(DraveloApp& app, std::size_t position, Expression phrase) {
    // A built-in or out-of-range position, or an unstorable phrase, changes nothing.
    if (!is_own_phrase(app, position) || !is_storable_phrase(phrase))
        return;
    const std::optional<std::size_t> same_text = catalog_position(app, phrase.spanish);
    // Taking another entry's text is refused, but keeping the phrase's own text is allowed.
    if (same_text && *same_text != position)
        return;
    fill_in_respelling(phrase);
    Expression& kept = app.catalog[position];
    // The note and practice record move before kept is overwritten, since its old text is their
    // key; the || keeps a flag already set earlier in the frame.
    app.notes_changed = move_note(app.notes, kept.spanish, phrase.spanish) || app.notes_changed;
    app.practice.record_changed =
        move_practice(app.practice.record, kept.spanish, phrase.spanish) ||
        app.practice.record_changed;
    kept = std::move(phrase);
    entry_changed(app, position);
    catalog_changed(app);
}

void delete_own_phrase(DraveloApp& app, std::size_t position) {
    if (!is_own_phrase(app, position))
        return;
    // For a phrase not shown, shown_at becomes filtered.size().
    const auto shown = std::find(app.filtered.begin(), app.filtered.end(), position);
    app.deleted_phrase = DeletedPhrase{
        .phrase = std::move(app.catalog[position]),
        .position = position,
        .shown_at = static_cast<std::size_t>(shown - app.filtered.begin()),
        .deleted_at = app.frame_time,
    };
    app.catalog.erase(app.catalog.begin() + static_cast<std::ptrdiff_t>(position));
    entry_removed(app, position);
    catalog_changed(app);
}

void undo_delete(DraveloApp& app) {
    std::optional<DeletedPhrase> deleted = std::exchange(app.deleted_phrase, std::nullopt);
    // The deletion is used up either way; if its text is in the catalog again, the undo does
    // nothing.
    if (!deleted || catalog_position(app, deleted->phrase.spanish))
        return;
    // Example: with builtin_count 100, a catalog now of 103 and a stored position of 110, the
    // phrase goes to 103, at the end, and never among the built-in entries.
    const std::size_t position =
        std::clamp(deleted->position, app.builtin_count, app.catalog.size());
    app.catalog.insert(app.catalog.begin() + static_cast<std::ptrdiff_t>(position),
                       std::move(deleted->phrase));
    entry_inserted(app, position, deleted->shown_at);
    catalog_changed(app);
}

void act_on_phrase_requests(DraveloApp& app) {
    // The delete runs before the undo, so both in one frame bring back the phrase just deleted.
    if (const std::optional<std::size_t> position = std::exchange(app.delete_requested, {}))
        delete_own_phrase(app, *position);
    if (std::exchange(app.undo_requested, false))
        undo_delete(app);
}

void expire_deleted_phrase(DraveloApp& app, double now) {
    // Example: a phrase deleted at frame_time 5.0 can no longer be brought back from 15.0 on.
    if (app.deleted_phrase && now - app.deleted_phrase->deleted_at >= undo_delete_seconds)
        app.deleted_phrase.reset();
}

} // namespace dravelo
