// One frame of the program, in a fixed order of steps: the input rules, the practice
// card to ask, the panels, then every file write, and what is to be heard handed over.
#include "ui/frame_driver.h"

#include <algorithm>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/file_writes.h"
#include "app/frame_rules.h"
#include "app/import_preview.h"
#include "app/own_phrases.h"
#include "app/practice_mode.h"
#include "app/speech_requests.h"
#include "labels/labels.h"
#include "theme/palette.h"
#include "theme/visuals.h"
#include "ui/close_dialog.h"
#include "ui/fullscreen_layout.h"
#include "ui/import_preview_view.h"
#include "ui/normal_layout.h"
#include "ui/phrase_form_view.h"
#include "ui/practice_screen.h"
#include "ui/save_bar.h"
#include "ui/side_panel.h"

namespace dravelo {
namespace {

bool begin_panel(const char* id, ImVec2 position, ImVec2 size, float margin, ImU32 fill) {
    ImGui::SetNextWindowPos(position);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(margin, margin));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill);
    const bool open =
        ImGui::Begin(id, nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    return open;
}

void lay_out(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const ImVec2 window = ImGui::GetIO().DisplaySize;
    if (app.fullscreen) {
        if (begin_panel("central", ImVec2(0, 0), window, 20, palette::window_fill)) {
            draw_save_bar(app, shell);
            draw_fullscreen_layout(app, labels, shell);
        }
        ImGui::End();
        return;
    }
    const float width = side_panel_width(window.x);
    if (begin_panel("options", ImVec2(0, 0), ImVec2(width, window.y), 16,
                    palette::side_panel_fill)) {
        // The separator line along the panel's inner edge, outside the area the
        // window clips its content to.
        ImDrawList* list = ImGui::GetWindowDrawList();
        list->PushClipRect(ImVec2(0, 0), ImVec2(width, window.y));
        list->AddLine(ImVec2(width - 1, 0), ImVec2(width - 1, window.y),
                      palette::outline); // fills column width − 1
        list->PopClipRect();
        draw_side_panel(app, labels, shell);
    }
    ImGui::End();
    const bool central_open = begin_panel(
        "central", ImVec2(width, 0), ImVec2(window.x - width, window.y), 24, palette::window_fill);
    if (central_open)
        draw_save_bar(app, shell);
    if (central_open && app.import_preview)
        draw_import_preview(app, shell);
    else if (central_open && app.phrase_form)
        draw_phrase_form(app, shell);
    else if (central_open && practising(app))
        draw_practice_screen(app, labels, shell);
    else if (central_open)
        draw_normal_layout(app, labels, shell);
    ImGui::End();
}

// A field this frame did not draw (the full-screen search, replaced by the message
// for an empty selection) lets go of the keyboard at once: nothing typed next may
// reach it unseen. The toolkit would let go only a frame later.
void release_what_was_not_drawn() {
    const ImGuiContext& context = *ImGui::GetCurrentContext();
    if (context.ActiveId != 0 && context.ActiveIdIsAlive != context.ActiveId)
        ImGui::ClearActiveID();
}

FrameEnd run_steps(DraveloApp& app, const FrameInput& input, WindowShell& shell) {
    // The toolkit's style is installed again every frame, so nothing drawn in an
    // earlier frame can leave a changed style behind.
    setup_visuals(ImGui::GetStyle());
    const Labels labels = labels_for(app.settings.ui_language);
    if (app.closing.asking) {
        // The question takes the keys: Escape goes back to the program, and nothing
        // else moves behind it.
        app.closing.keep_working |= input.keys.escape;
    } else {
        if (escape_leaves_fullscreen(app, input))
            return FrameEnd::ended_early;
        apply_frame_input(app, input);
    }
    // Before drawing, which only shows the card asked; also while the question on
    // closing is asked, the practice screen behind it.
    ask_next_practice_card(app);
    lay_out(app, labels, shell);
    if (app.closing.asking)
        draw_close_dialog(app, labels, shell);
    release_what_was_not_drawn();
    act_on_phrase_requests(app);
    // The toolkit reads the clipboard: the system's in the window, its own in tests.
    if (std::exchange(app.paste_rows_requested, false)) {
        const char* clipboard = ImGui::GetClipboardText();
        open_pasted_rows(app,
                         clipboard ? std::optional<std::string_view>(clipboard) : std::nullopt);
    }
    write_changed_files(app);
    return FrameEnd::completed;
}

} // namespace

float side_panel_width(float window_width) {
    return std::min(0.8f * window_width, 240.0f);
}

bool widget_holds_keyboard_focus() {
    // What the fields drawn in this frame asked for; io.WantTextInput would tell it
    // only after the next frame has begun.
    return ImGui::GetCurrentContext()->WantTextInputNextFrame > 0;
}

FrameEnd run_frame(DraveloApp& app, const FrameInput& input, WindowShell& shell,
                   SpeechOutput& speech) {
    const bool was_fullscreen = app.fullscreen;
    // Speech fails on its own thread; the frame only reads how things stand.
    app.speech_problem = speech.problem();
    const FrameEnd end = run_steps(app, input, shell);
    // The window follows the mode, whichever control or key switched it.
    if (app.fullscreen != was_fullscreen)
        shell.set_fullscreen(app.fullscreen);
    const bool card_changed = shown_card_changed(app);
    if (app.speech_request)
        speech.speak(*std::exchange(app.speech_request, std::nullopt));
    else if (card_changed)
        speech.stop(); // what is heard belongs to a card no longer shown
    return end;
}

} // namespace dravelo
