// The frame's input rules.
#include "app/frame_rules.h"

#include <utility>

#include "app/import_preview.h"
#include "app/own_phrases.h"
#include "app/phrases_loading.h"
#include "app/selection.h"
#include "app/self_test.h"
#include "app/speech_requests.h"
#include "app/state_changes.h"

namespace dravelo {
namespace {

void handle_keys(DraveloApp& app, const FrameInput& input) {
    if (input.widget_had_focus)
        return; // typing belongs to the focused field
    if (input.keys.left)
        previous_card(app);
    if (input.keys.right)
        next_card(app);
    if (input.keys.s)
        shuffle_cards(app);
    if (input.keys.p)
        speak_current_card(app); // the card the other keys left
    if (input.keys.space && app.study_options.self_test)
        reveal_card(app);
}

void handle_drag(DraveloApp& app, const FrameInput& input) {
    if (input.widget_had_focus) {
        app.drag_distance = 0;
    } else if (input.pointer_held) {
        app.drag_distance += input.pointer_dx;
    } else if (input.pointer_released) {
        const float distance = app.drag_distance;
        app.drag_distance = 0;
        if (distance < -drag_threshold)
            next_card(app);
        else if (distance > drag_threshold)
            previous_card(app);
    } else {
        app.drag_distance = 0;
    }
}

void advance_automatically(DraveloApp& app, const FrameInput& input) {
    const double now = input.time;
    // What is being typed stays on the card where typing began; the interval starts
    // again once the field lets go.
    if (input.widget_had_focus) {
        app.last_auto_advance = now;
        return;
    }
    if (app.settings.auto_scroll && !app.filtered.empty() &&
        now - app.last_auto_advance >= static_cast<double>(app.settings.auto_scroll_interval)) {
        next_card(app);
        app.last_auto_advance = now;
    }
}

// The card changed since the previous frame looked: its fade starts now.
void notice_card_change(DraveloApp& app, double now) {
    if (app.settings.index != app.last_index) {
        app.card_changed_at = now;
        app.last_index = app.settings.index;
    }
}

// Read aloud: the card that a move or a shuffle brought, whatever made it, speaks
// once; a control drawn in the previous frame is heard in this one.
void read_moved_card_aloud(DraveloApp& app) {
    if (std::exchange(app.card_moved, false) && app.speech_options.read_aloud)
        speak_current_card(app);
}

} // namespace

bool escape_leaves_fullscreen(DraveloApp& app, const FrameInput& input) {
    if (!app.fullscreen || !input.keys.escape)
        return false;
    set_fullscreen(app, false);
    return true;
}

void apply_frame_input(DraveloApp& app, const FrameInput& input) {
    const double now = input.time;
    finish_loading_phrases(app, false);
    refresh_practice_queue(app, input.today);
    expire_deleted_phrase(app, now);
    if (input.dropped_file)
        open_file_preview(app, *input.dropped_file);
    // The preview takes the central area, and the keys with it; nothing moves behind it.
    if (!app.fullscreen && apply_import_preview_keys(app, input)) {
        app.frame_time = now;
        app.drag_distance = 0;
        return;
    }
    if (practising(app)) {
        // The browse card stays where it was: neither keys, drags nor the timer move it.
        app.frame_time = now;
        app.drag_distance = 0;
        apply_practice_keys(app, input);
        return;
    }
    if (app.phrase_form) {
        // The form takes the keys; the card behind it stays where it was.
        app.frame_time = now;
        app.drag_distance = 0;
        return;
    }
    handle_keys(app, input);
    handle_drag(app, input);
    app.frame_time = now;
    notice_card_change(app, now);
    advance_automatically(app, input);
    // An automatic step fades in from this very frame; drawn at full opacity first,
    // the new card would flash until the next frame (100 ms later at the idle pace).
    notice_card_change(app, now);
    forget_revealed_card(app);
    read_moved_card_aloud(app);
}

} // namespace dravelo
