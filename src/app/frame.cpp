// One frame of the program, in a fixed order of steps.
#include "app/frame.h"

#include <algorithm>

#include <imgui.h>

#include "app/file_writes.h"
#include "app/selection.h"
#include "labels/labels.h"
#include "theme/palette.h"
#include "theme/visuals.h"
#include "ui/fullscreen_layout.h"
#include "ui/normal_layout.h"
#include "ui/side_panel.h"

namespace dravelo {
namespace {

// A drag must add up to more than this many points, over the frames the pointer is held, before
// its release changes the card; exactly 80 changes nothing.
constexpr float drag_threshold = 80;

// The keys act in a fixed order within one frame: with Left and Right both pressed, the card steps
// back and then forward again.
void handle_keys(DraveloApp& app, const FrameInput& input) {
    if (input.widget_had_focus)
        return; // typing belongs to the focused field
    if (input.keys.left)
        previous_card(app);
    if (input.keys.right)
        next_card(app);
    if (input.keys.s)
        shuffle_cards(app);
}

// The horizontal movement adds up in app.drag_distance while a button is held and is judged only
// in a frame where none is held and one went up. For example, moves of −50 and −40 sum to −90,
// past −80, so the release shows the next card, while a sum of +60 does nothing. Focus in a
// widget, or a frame with no button held or released, clears the sum so an old drag never counts
// later.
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

// The empty check keeps next_card from running with no card to show. last_auto_advance is set to
// now, not advanced by one interval, so a late frame pushes the following steps back rather than
// firing several in a row.
void advance_automatically(DraveloApp& app, double now) {
    if (app.settings.auto_scroll && !app.filtered.empty() &&
        now - app.last_auto_advance >= static_cast<double>(app.settings.auto_scroll_interval)) {
        next_card(app);
        app.last_auto_advance = now;
    }
}

// The card changed since the previous frame looked: its fade starts now.
void notice_card_change(DraveloApp& app, double now) {
    // Comparing with the index the previous call saw catches every change, whether from keys, a
    // drag, a shuffle or the timer, without any of them having to report it.
    if (app.settings.index != app.last_index) {
        app.card_changed_at = now;
        app.last_index = app.settings.index;
    }
}

// The padding and fill are popped right after Begin because Begin has already taken them for this
// window. The caller must call ImGui::End whatever this returns, as lay_out does.
bool begin_panel(const char* id, ImVec2 position, ImVec2 size, float margin, ImU32 fill) {
    ImGui::SetNextWindowPos(position);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin, margin));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
    const bool open = ImGui::Begin(id, nullptr,
                                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    return open;
}

// In full screen one window covers the whole display; otherwise the options panel takes the left
// side_panel_width points and the central window the rest, so the two windows never overlap.
void lay_out(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const ImVec2 window = ImGui::GetIO().DisplaySize;
    if (app.fullscreen) {
        if (begin_panel("central", ImVec2(0, 0), window, 20, palette::window_fill))
            draw_fullscreen_layout(app, labels, shell);
        ImGui::End();
        return;
    }
    const float width = side_panel_width(window.x);
    if (begin_panel("options", ImVec2(0, 0), ImVec2(width, window.y), 16, palette::side_panel_fill)) {
        // The separator line along the panel's inner edge, outside the area the
        // window clips its content to.
        ImDrawList* list = ImGui::GetWindowDrawList();
        // A clip rect as wide as the whole panel lets the line at x = width − 1 be drawn; popping
        // it at once leaves the panel's widgets clipped as before.
        list->PushClipRect(ImVec2(0, 0), ImVec2(width, window.y));
        list->AddLine(ImVec2(width - 1, 0), ImVec2(width - 1, window.y), palette::outline); // fills column width − 1
        list->PopClipRect();
        draw_side_panel(app, labels, shell);
    }
    ImGui::End();
    if (begin_panel("central", ImVec2(width, 0), ImVec2(window.x - width, window.y), 24,
                    palette::window_fill))
        draw_normal_layout(app, labels, shell);
    ImGui::End();
}

} // namespace

// Example: a window 1000 points wide gets min(800, 240) = 240, while one 250 wide gets 200,
// leaving a fifth of a narrow window to the central area.
float side_panel_width(float window_width) {
    return std::min(0.8f * window_width, 240.0f);
}

// True while Dear ImGui reports that a text field wants the keyboard.
bool widget_holds_keyboard_focus() {
    return ImGui::GetIO().WantTextInput;
}

FrameEnd run_frame(DraveloApp& app, const FrameInput& input, WindowShell& shell) {
    setup_visuals(ImGui::GetStyle());
    const Labels labels = labels_for(app.settings.ui_language);

    // Escape ends the frame before the keys, drawing or file writes, and the shell has already
    // left full screen when ended_early is returned.
    if (app.fullscreen && input.keys.escape) {
        app.fullscreen = false;
        shell.set_fullscreen(false);
        return FrameEnd::ended_early;
    }
    handle_keys(app, input);
    handle_drag(app, input);

    const double now = input.time;
    app.frame_time = now;
    // This first check stamps a change the keys or the drag made, before the timer may move the
    // card again.
    notice_card_change(app, now);
    advance_automatically(app, now);
    // An automatic step fades in from this very frame; drawn at full opacity first,
    // the new card would flash until the next frame (100 ms later at the idle pace).
    notice_card_change(app, now);

    lay_out(app, labels, shell);

    // Files are written after drawing, so whatever the frame's widgets changed is saved in the
    // same frame.
    write_changed_files(app);
    return FrameEnd::completed;
}

} // namespace dravelo
