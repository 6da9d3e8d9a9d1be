// Practice: the day's queue over the selection, the card asked, its answer and grade.
#include "app/practice_mode.h"

#include <algorithm>

#include "app/dravelo_app.h"
#include "app/selection.h"
#include "app/speech_requests.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

// Everything the day's queue depends on; refresh_practice_queue rebuilds only when this differs
// from the last one. The log's size changes with each grade, so grading forces a rebuild, and the
// search text is trimmed so surrounding spaces do not count as a change.
QueueSource queue_source(const DraveloApp& app, Day today) {
    const PracticeRecord& record = app.practice.record;
    return {.today = today,
            .direction = record.direction,
            .new_per_day = record.new_per_day,
            .log_size = record.log.size(),
            .active_levels = app.settings.active_levels,
            .category = app.selected_category,
            .search_text = std::string(trim(app.search_text))};
}

// A linear search of the pool by text; nullptr once the card has left the selection.
const Expression* find_in_pool(const DraveloApp& app, std::string_view spanish) {
    const std::vector<std::size_t>& pool = app.practice.pool;
    const auto found = std::find_if(pool.begin(), pool.end(), [&](std::size_t position) {
        return app.catalog[position].spanish == spanish;
    });
    return found == pool.end() ? nullptr : &app.catalog[*found];
}

// Whether the day's queue still asks the card: a smaller selection or a lower daily
// limit may have left it out.
bool still_asked(const DraveloApp& app, std::string_view spanish) {
    const PracticeMode& practice = app.practice;
    const auto asks = [&](const std::vector<std::size_t>& positions) {
        return std::any_of(positions.begin(), positions.end(), [&](std::size_t at) {
            // The queue holds indexes into the pool, not catalog positions, hence the double
            // lookup.
            return app.catalog[practice.pool[at]].spanish == spanish;
        });
    };
    return asks(practice.queue.due) || asks(practice.queue.fresh);
}

// A card half asked goes back; what was graded stays graded.
void put_back_current(PracticeMode& practice) {
    practice.session.current.reset();
    practice.session.answer_shown = false;
}

} // namespace

void refresh_practice_queue(DraveloApp& app, Day today) {
    PracticeMode& practice = app.practice;
    practice.today = today;
    QueueSource source = queue_source(app, today);
    if (practice.queue_source == source)
        return;
    // A card half asked at midnight is asked again, its grades worked out for the new day.
    if (practice.queue_source && practice.queue_source->today != today)
        put_back_current(practice);
    // The pool is rebuilt only when the levels, category or search changed; a new day, direction,
    // daily limit or grade keeps it. A first call has no earlier source and always builds it.
    const bool same_pool = practice.queue_source &&
                           practice.queue_source->active_levels == source.active_levels &&
                           practice.queue_source->category == source.category &&
                           practice.queue_source->search_text == source.search_text;
    if (!same_pool)
        practice.pool = selection_in_catalog_order(app);
    practice.queue =
        build_day_queue(practice.record, app.catalog, practice.pool, source.direction, today);
    practice.done_today = cards_done(practice.record, source.direction, today);
    practice.queue_source = std::move(source);
    // A card that the rebuilt queue no longer asks is put back, so the next call asks another.
    if (practice.session.current && !still_asked(app, practice.session.current->spanish))
        put_back_current(practice);
}

int cards_waiting(const PracticeMode& practice) {
    return static_cast<int>(practice.queue.due.size() + practice.queue.fresh.size());
}

// Practice is hidden in full-screen mode, so cards are neither asked nor graded until it is left.
bool practising(const DraveloApp& app) {
    return app.practice.open && !app.fullscreen;
}

// Spanish to English asks with the phrase, so it shows at once; the other way, only after the
// answer.
bool practice_phrase_shown(const PracticeMode& practice) {
    return practice.session.current && (practice.session.answer_shown ||
                                        practice.record.direction == Direction::spanish_to_english);
}

void open_practice(DraveloApp& app) {
    app.practice.open = true;
    ask_next_practice_card(app);
}

void close_practice(DraveloApp& app) {
    app.practice.open = false;
    put_back_current(app.practice);
}

void ask_next_practice_card(DraveloApp& app) {
    PracticeMode& practice = app.practice;
    // Returns while a card is current, so calling this every frame keeps asking the same card.
    if (!practising(app) || practice.session.current)
        return;
    const std::optional<std::size_t> next =
        next_card(practice.session, practice.queue, app.catalog, practice.pool);
    if (!next)
        return;
    ask_card(practice.session, practice.record, app.catalog[practice.pool[*next]].spanish,
             practice.today);
    practice.asked_at = *next;
    app.card_changed_at = app.frame_time; // the new card fades in like a browsed one
}

const Expression* practice_card(const DraveloApp& app) {
    const PracticeMode& practice = app.practice;
    if (!practice.session.current)
        return nullptr;
    const std::string& spanish = practice.session.current->spanish;
    // One comparison a frame rather than a search of a pool of tens of thousands.
    if (practice.asked_at < practice.pool.size()) {
        const std::size_t position = practice.pool[practice.asked_at];
        if (position < app.catalog.size() && app.catalog[position].spanish == spanish)
            return &app.catalog[position];
    }
    return find_in_pool(app, spanish);
}

void show_answer(DraveloApp& app) {
    if (!app.practice.session.current || app.practice.session.answer_shown)
        return;
    app.practice.session.answer_shown = true;
    app.card_changed_at = app.frame_time;
}

void grade_answer(DraveloApp& app, Grade grade) {
    PracticeMode& practice = app.practice;
    // A card can be graded only after its answer has been shown.
    if (!practice.session.current || !practice.session.answer_shown)
        return;
    grade_current(practice.session, practice.record, grade);
    practice.record_changed = true;
    // The grade lengthens the log, so this refresh always rebuilds the queue.
    refresh_practice_queue(app, practice.today);
}

void set_new_per_day(DraveloApp& app, int value) {
    // -3 becomes 0 and anything above max_new_per_day becomes that maximum; an unchanged value
    // does not mark the record changed.
    value = std::clamp(value, 0, max_new_per_day);
    if (value == app.practice.record.new_per_day)
        return;
    app.practice.record.new_per_day = value;
    app.practice.record_changed = true;
}

void set_practice_direction(DraveloApp& app, Direction direction) {
    PracticeMode& practice = app.practice;
    if (practice.record.direction == direction)
        return;
    practice.record.direction = direction;
    practice.record_changed = true;
    // Cards graded Again in one direction wait only in that one.
    practice.session = PracticeSession{};
    refresh_practice_queue(app, practice.today);
    ask_next_practice_card(app);
}

void apply_practice_keys(DraveloApp& app, const FrameInput& input) {
    if (input.widget_had_focus)
        return; // typing belongs to the focused field
    if (input.keys.escape) {
        close_practice(app);
        return;
    }
    // P speaks the phrase only while it is on screen, so speech cannot give away the question's
    // answer.
    if (input.keys.p && practice_phrase_shown(app.practice))
        request_speech(app, app.practice.session.current->spanish);
    // Space takes precedence: a digit pressed in the same frame is ignored, and only digits 1 to 4
    // become grades.
    if (input.keys.space)
        show_answer(app);
    else if (input.keys.digit >= 1 && input.keys.digit <= 4)
        grade_answer(app, static_cast<Grade>(input.keys.digit));
}

} // namespace dravelo
