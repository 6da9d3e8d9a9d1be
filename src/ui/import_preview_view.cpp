/*
 * Draws the preview of a pending import from app.import_preview: a title and the source, then
 * either a whole-text refusal or the count of phrases to add, then the add and cancel buttons with
 * a key hint, and finally the count and a scrolling list of refused lines. preview_button and
 * refused_lines both register what they draw with the shell through note_item. The add or cancel
 * choice is read while drawing but only applied after the last item, so the preview is never
 * removed in the middle of its own frame.
 */
#include "ui/import_preview_view.h"

#include <string>

#include <imgui.h>

#include "app/import_preview.h"
#include "labels/import_labels.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

// Also used to centre the keys hint vertically against the buttons on the same row.
constexpr float button_height = 36;
constexpr float button_min_width = 120;

// The minimum size goes to button_size, which can grow the button to fit a longer text.
bool preview_button(WindowShell& shell, std::string_view id, std::string_view text) {
    const ButtonContent content{.text = text};
    const bool pressed =
        button(shell, id, content, button_size(content, ImVec2(button_min_width, button_height)));
    note_item(shell, id);
    return pressed;
}

// Thousands of lines may be refused: only those in sight are laid out.
void refused_lines(const ImportRows& rows, UILanguage language, WindowShell& shell) {
    // A width of 0 takes the full width, and the height takes all that is left, so the list
    // scrolls inside this child rather than lengthening the page.
    ImGui::BeginChild("import_refused_lines", ImVec2(0, ImGui::GetContentRegionAvail().y));
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(rows.refused.size()));
    while (clipper.Step()) {
        // Only the rows between DisplayStart and DisplayEnd are visible, so the cost follows the
        // visible lines, not the number refused.
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const RefusedLine& line = rows.refused[static_cast<std::size_t>(i)];
            label(refused_line_text(language, line.line, line.reason, line.column),
                  text_styles::practice_caption, palette::text_secondary);
        }
    }
    clipper.End();
    ImGui::EndChild();
    note_item(shell, "import_refused_lines");
}

} // namespace

void draw_import_preview(DraveloApp& app, WindowShell& shell) {
    const UILanguage language = app.settings.ui_language;
    const ImportLabels labels = import_labels_for(language);
    // The preview must be present while this is drawn; the pointer is dereferenced without a
    // check.
    const ImportPreview& preview = *app.import_preview;
    const ImportRows& rows = preview.rows;
    label(labels.title, text_styles::normal_title, palette::text);
    note_item(shell, "import_title");
    space_down(4);
    // An empty source stands for the clipboard; otherwise the source name is filled into the file
    // label.
    label(preview.source.empty() ? std::string(labels.from_clipboard)
                                 : fill_in(labels.from_file, preview.source),
          text_styles::practice_caption, palette::text_secondary);
    note_item(shell, "import_source");
    space_down(16);

    // A refusal of the whole text replaces the count, while any refused lines below are still
    // listed.
    if (rows.refusal) {
        wrapped_label(whole_text_refusal_text(language, *rows.refusal),
                      text_styles::normal_empty_message, palette::over_limit);
    } else {
        label(rows.phrases.empty()
                  ? std::string(labels.adds_none)
                  : counted(rows.phrases.size(), labels.adds_one, labels.adds_many),
              text_styles::normal_empty_message, palette::text);
    }
    note_item(shell, "import_summary");
    space_down(16);

    // The buttons come before the list, which may run far below the window.
    bool add = false;
    // The add button and its SameLine appear only when there is something to add, so otherwise
    // cancel starts the row.
    if (!rows.phrases.empty()) {
        add = preview_button(shell, "import_add_button",
                             counted(rows.phrases.size(), labels.add_one, labels.add_many));
        ImGui::SameLine();
    }
    const bool cancel = preview_button(shell, "import_cancel_button", labels.cancel_button);
    ImGui::SameLine(0, 16);
    // Example: with a hint 16 high, this moves down (36 − 16) / 2 = 10 so the hint is centred
    // against the 36-high buttons.
    space_down((button_height - text_size(labels.keys_hint, text_styles::keys_hint).y) / 2);
    label(labels.keys_hint, text_styles::keys_hint, palette::text_tertiary);
    note_item(shell, "import_keys_hint");

    if (!rows.refused.empty()) {
        space_down(20);
        label(counted(rows.refused.size(), labels.refused_one, labels.refused_many),
              text_styles::practice_caption, palette::text);
        note_item(shell, "import_refused_count");
        space_down(8);
        refused_lines(rows, language, shell);
    }
    // Acted on once the preview is drawn whole: it must not vanish half-way.
    if (add)
        add_previewed_phrases(app);
    else if (cancel)
        cancel_import_preview(app);
}

} // namespace dravelo
