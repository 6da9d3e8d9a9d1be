/*
 * Draws two side-panel sections from the app's state: a checkbox for the A2–B2 pack, and the
 * learner's own phrases with buttons to add, paste and export. Paste and export only set request
 * flags on the app, and the work itself happens elsewhere. Their outcomes come back through
 * clipboard_was_empty and last_phrases_export, which later frames show as status lines. A warning
 * is added when the phrases file was found but could not be loaded, naming the file and, when it
 * was moved aside, the name it was kept under.
 */
#include "ui/phrase_sections.h"

#include <algorithm>

#include <imgui.h>

#include "app/phrase_pack.h"
#include "labels/import_labels.h"
#include "labels/phrase_labels.h"
#include "text/unicode.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float button_height = 28;

// A button filling the available width (at least 1), noted under its id.
bool section_button(WindowShell& shell, std::string_view id, std::string_view text) {
    const ButtonContent content{.text = text, .text_style = text_styles::export_button};
    const bool pressed =
        button(shell, id, content,
               ImVec2(std::max(1.0f, ImGui::GetContentRegionAvail().x), button_height));
    note_item(shell, id);
    return pressed;
}

void section_message(WindowShell& shell, std::string_view id, std::string_view text) {
    space_down(6);
    wrapped_label(text, text_styles::export_status, palette::text_tertiary);
    note_item(shell, id);
}

// Zero phrases are reported as nothing to export before the written flag is even looked at. The
// path is made valid UTF-8 for display. For more than one phrase, the count is filled in first and
// the path second.
std::string phrases_export_message(const PhrasesExport& result, const ImportLabels& labels) {
    if (result.phrases == 0)
        return std::string(labels.nothing_to_export);
    if (!result.written)
        return std::string(labels.export_failed);
    const std::string path = to_valid_utf8(result.path.native());
    return result.phrases == 1
               ? fill_in(labels.exported_one, path)
               : fill_in(fill_in(labels.exported_many, std::to_string(result.phrases)), path);
}

} // namespace

void draw_phrase_packs_section(DraveloApp& app, WindowShell& shell) {
    const PhraseLabels labels = phrase_labels_for(app.settings.ui_language);
    label(labels.packs_heading, text_styles::section_heading, palette::text_secondary);
    note_item(shell, "phrase_packs_heading");
    space_down(8);
    // on starts as a copy of the option; switch_a2_b2_pack is called only in the frame the
    // checkbox is toggled, and it receives the new value.
    if (bool on = app.pack_options.a2_b2; checkbox(labels.a2_b2_pack, on))
        switch_a2_b2_pack(app, on);
    note_item(shell, "a2_b2_pack_toggle");
}

void draw_my_phrases_section(DraveloApp& app, WindowShell& shell) {
    const PhraseLabels labels = phrase_labels_for(app.settings.ui_language);
    label(labels.heading, text_styles::section_heading, palette::text_secondary);
    note_item(shell, "my_phrases_heading");
    space_down(8);
    if (section_button(shell, "add_phrase_button", labels.add_button))
        open_new_phrase_form(app);
    space_down(8);
    // The clipboard is read after drawing, into a preview that saves nothing yet.
    if (section_button(shell, "paste_rows_button", labels.paste_button))
        app.paste_rows_requested = true;
    const ImportLabels import_labels = import_labels_for(app.settings.ui_language);
    if (app.clipboard_was_empty)
        section_message(shell, "paste_rows_status", import_labels.clipboard_empty);
    space_down(8);
    if (section_button(shell, "export_phrases_button", labels.export_button))
        app.phrases_export_requested = true;
    if (app.last_phrases_export)
        section_message(shell, "export_phrases_status",
                        phrases_export_message(*app.last_phrases_export, import_labels));
    const SavedFile& file = app.phrases_file;
    // Shown only when both the flag and the path are present; kept stays empty when the file was
    // not moved aside.
    if (file.found_unloadable && file.path) {
        std::optional<std::string> kept;
        if (file.set_aside_as)
            kept = file.set_aside_as->filename().string();
        space_down(6);
        wrapped_label(
            unloadable_phrases_text(app.settings.ui_language, file.path->filename().string(), kept),
            text_styles::export_status, palette::over_limit);
        note_item(shell, "phrases_file_unloadable");
    }
}

} // namespace dravelo
