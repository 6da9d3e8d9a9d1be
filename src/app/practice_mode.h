// The practice screen's state and what its controls and keys do to it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_input.h"
#include "data/expression.h"
#include "data/level.h"
#include "files/saved_file.h"
#include "practice/practice_queue.h"
#include "practice/practice_record.h"
#include "practice/practice_session.h"

namespace dravelo {

struct DraveloApp;

// What the day's queue was built from: any change calls for a new one.
struct QueueSource {
    Day today = 0;
    Direction direction = Direction::spanish_to_english;
    int new_per_day = 0;
    std::size_t log_size = 0;
    std::vector<Level> active_levels;
    std::optional<std::string> category;
    std::string search_text;

    bool operator==(const QueueSource&) const = default;
};

struct PracticeMode {
    bool open = false; // the practice screen takes the central area
    PracticeRecord record;
    PracticeSession session;
    // The browse screen's selection as positions in the catalog, in catalog order, and
    // the day's queue over it.
    std::vector<std::size_t> pool;
    DayQueue queue;
    // The place in the pool of the card asked, when it was asked: each frame finds the
    // card there unless the pool has changed since.
    std::size_t asked_at = 0;
    int done_today = 0; // distinct cards graded today in the direction practised
    std::optional<QueueSource> queue_source; // none: never built
    Day today = 0;
    bool record_changed = false; // in this frame: handed to the writer after drawing
    SavedFile file;              // practice.json
};

// Keeps the pool and the day's queue in step with the selection, the record and the
// day; cheap when nothing changed.
void refresh_practice_queue(DraveloApp& app, Day today);

// Cards still to be asked today: due, then new within the day's limit.
int cards_waiting(const PracticeMode& practice);

// The practice screen is shown: open, in the normal layout.
bool practising(const DraveloApp& app);

// Whether the phrase of the card asked can be seen, so that it may be heard.
bool practice_phrase_shown(const PracticeMode& practice);

// Opens the practice screen with its first card asked: the button is drawn before the
// card, which shows in the same frame.
void open_practice(DraveloApp& app);
void close_practice(DraveloApp& app);

// Asks the next card of the day when the practice screen shows and asks none, and its
// fade starts. Called each frame before drawing, which only shows what is asked.
void ask_next_practice_card(DraveloApp& app);

// The card asked now, in the catalog; none when none is.
const Expression* practice_card(const DraveloApp& app);

void show_answer(DraveloApp& app);

// Grades the card shown with its answer; the record is saved after drawing.
void grade_answer(DraveloApp& app, Grade grade);

// The daily limit of new cards, held within 0 to max_new_per_day.
void set_new_per_day(DraveloApp& app, int value);

// Switches the direction; a card half asked is put back, and the first card of the
// other direction asked, to show in the frame of the switch.
void set_practice_direction(DraveloApp& app, Direction direction);

// Space, 1 to 4, P and Escape on the practice screen (not while a field is typed in).
void apply_practice_keys(DraveloApp& app, const FrameInput& input);

} // namespace dravelo
