// The window's question when it was closed with files unsaved: what, where and why,
// and what to do about it.
#include "ui/close_dialog.h"

#include <algorithm>
#include <string>
#include <utility>

#include <imgui.h>
#include <imgui_internal.h>

#include "labels/save_warnings.h"
#include "text/unicode.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/side_panel.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float dialog_width = 560;
constexpr float window_margin = 24; // at least, between the dialog and the window's edges
constexpr float padding = 24;
constexpr float button_gap = 12;

// Shared by the shade and the dialog: no title bar, scrollbars, resizing or collapsing, no
// dragging, and nothing written to ImGui's saved window settings.
constexpr ImGuiWindowFlags fixed_window =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;

// Over everything else, taking the pointer from it, so that nothing behind can be
// changed while the question stands.
void draw_shade() {
    // The shade starts at the display's origin and takes its full size, so it covers both panels
    // whatever mode the window is in.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, palette::shade);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::Begin("closing_shade", nullptr, fixed_window);
    // Brought to the front each frame, above the panels begun earlier in the frame; the dialog is
    // raised after it, so it ends up above the shade.
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor();
}

// A line naming the file's kind and why it failed, then its path when one is known, made valid
// UTF-8 first because a native path may hold bytes that are not.
void unsaved_file_lines(const UnsavedFile& file, UILanguage language) {
    wrapped_label(file_name_for_people(language, file.kind) + ": " +
                      failure_reason(language, file.why),
                  text_styles::closing_detail, palette::over_limit);
    if (file.path)
        wrapped_label(to_valid_utf8(file.path->native()), text_styles::closing_path,
                      palette::text_tertiary);
}

// The three choices side by side, or one under another where they do not fit.
void choice_buttons(DraveloApp& app, const ClosingLabels& words, WindowShell& shell) {
    // The members are references: `chosen` is bound to the app's closing flag, so a click sets
    // that flag directly, and `text` refers into `words`, which outlives the loop.
    struct Choice {
        const std::string& text;
        const char* name;
        bool& chosen;
    } choices[] = {
        {words.try_again, "closing_try_again", app.closing.try_again},
        {words.export_to_home, "closing_export", app.closing.export_to_home},
        {words.quit_unsaved, "closing_quit", app.closing.quit_unsaved},
    };
    // Starting at minus one gap makes n buttons add n − 1 gaps: widths 100, 120 and 140 give 360 +
    // 2 × 12 = 384.
    float row_width = -button_gap;
    for (const Choice& choice : choices)
        row_width += button_size(ButtonContent{.text = choice.text}).x + button_gap;
    const bool in_a_row = row_width <= ImGui::GetContentRegionAvail().x;
    bool first = true;
    for (const Choice& choice : choices) {
        // std::exchange returns the old value and clears `first`, so only the second and third
        // buttons go on the same line.
        if (in_a_row && !std::exchange(first, false))
            ImGui::SameLine(0, button_gap);
        // A width of 0 in the row, or the full available width when stacked, and 32 high either
        // way.
        const ImVec2 size(in_a_row ? 0 : ImGui::GetContentRegionAvail().x, 32);
        // A click only sets the flag; acting on it is left to whatever reads `app.closing`
        // afterwards.
        if (button(shell, choice.name, ButtonContent{.text = choice.text}, size))
            choice.chosen = true;
        note_item(shell, choice.name);
    }
}

} // namespace

void draw_close_dialog(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    // Whatever field was being typed in lets go: the keyboard is the question's now.
    if (ImGuiContext& context = *ImGui::GetCurrentContext();
        context.ActiveId != 0 && context.ActiveIdWindow != nullptr &&
        std::string_view(context.ActiveIdWindow->Name) != "closing")
        ImGui::ClearActiveID();

    // The shade comes first so that the dialog, begun and raised after it, lies above it.
    draw_shade();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The dialog keeps its width unless the window is too narrow: a display 500 wide gives 500 − 2
    // × 24 = 452.
    const float width = std::min(dialog_width, display.x - 2 * window_margin);
    ImGui::SetNextWindowPos(ImVec2(display.x / 2, display.y / 2), ImGuiCond_Always,
                            ImVec2(0.5f, 0.5f));
    // The width is pinned by equal minimum and maximum; the height follows the content through
    // auto-resize, capped at the display's height less both margins.
    ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0),
                                        ImVec2(width, display.y - 2 * window_margin));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, palette::box_fill);
    ImGui::PushStyleColor(ImGuiCol_Border, palette::outline);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(padding, padding));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 10.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 1.0f);
    const bool open =
        ImGui::Begin("closing", nullptr, fixed_window | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::BringWindowToDisplayFront(
        ImGui::GetCurrentWindow()); // above the shade, even once it is clicked
    // Only the content depends on `open`; End and the pops below run either way, as every Begin
    // needs its End.
    if (open) {
        const UILanguage language = app.settings.ui_language;
        const ClosingLabels words = closing_labels_for(language);
        wrapped_label(words.title, text_styles::closing_title, palette::text);
        note_item(shell, "closing_title");
        space_down(4);
        wrapped_label(words.explanation, text_styles::closing_detail, palette::text_secondary);
        for (const UnsavedFile& file : app.closing.unsaved) {
            space_down(10);
            unsaved_file_lines(file, language);
        }
        // The export line appears only once an export has been tried; its colour tells whether the
        // notes were written.
        if (app.closing.exported) {
            space_down(10);
            wrapped_label(export_message(*app.closing.exported, labels), text_styles::closing_path,
                          app.closing.exported->written ? palette::text_soft : palette::over_limit);
            note_item(shell, "closing_export_status");
        }
        space_down(20);
        choice_buttons(app, words, shell);
        space_down(10);
        label(words.keep_working_hint, text_styles::closing_path, palette::text_tertiary);
    }
    ImGui::End();
    // Three style variables and two colours were pushed before Begin; they are popped only after
    // End.
    ImGui::PopStyleVar(3);
    ImGui::PopStyleColor(2);
}

} // namespace dravelo
