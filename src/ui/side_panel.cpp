// The options side panel: logo, language, levels, category, timer, display switches,
// full-screen, practice, the export of notes, the listening and study options and the
// learner's own phrases, from top to bottom.
#include "ui/side_panel.h"

#include <algorithm>
#include <string>
#include <string_view>

#include <imgui.h>

#include "app/filters.h"
#include "app/selection.h"
#include "app/state_changes.h"
#include "labels/speech_labels.h"
#include "labels/study_labels.h"
#include "notes/notes_export.h"
#include "settings/settings.h"
#include "text/unicode.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/category_dropdown.h"
#include "ui/images.h"
#include "ui/language_box.h"
#include "ui/layout_math.h"
#include "ui/level_chips.h"
#include "ui/overlay_scroll_bar.h"
#include "ui/phrase_sections.h"
#include "ui/practice_options.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

// Narrower than the toolkit allows would not give the typed field a smaller width.
constexpr float interval_field_width = 40;  // the toolkit's minimum width of an interactive widget
constexpr float overlay_scroll_bar_gap = 3; // inside the panel's 16-point margin

void section_heading(std::string_view text, std::string_view name, WindowShell& shell) {
    label(text, text_styles::section_heading, palette::text_secondary);
    note_item(shell, name);
}

void section_break() {
    space_down(20);
    ImGui::Separator();
    space_down(16);
}

// Never below 1, so a squeezed panel still hands buttons a positive width.
float full_width() {
    return std::max(1.0f, ImGui::GetContentRegionAvail().x);
}

void draw_logo(WindowShell& shell) {
    const SvgPicture logo = logo_picture();
    const float available = ImGui::GetContentRegionAvail().x;
    // Scales the logo to the panel's width, capped at the logo's maximum height.
    const ImVec2 size = fit_within(logo, std::max(1.0f, available), logo_max_height);
    // Centres it: with 200 points available and a 120-wide logo, it moves 40 right; the offset is
    // clamped at zero.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (available - size.x) / 2));
    draw_picture(shell, logo, size);
    note_item(shell, "logo");
}

void draw_levels(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    section_heading(labels.levels_heading, "levels_heading", shell);
    space_down(8);
    // One chip per level, each showing how many catalog entries that level holds.
    for (Level level : all_levels) {
        // A chip returns true when it changed the active levels; the selection is then rebuilt in
        // the same frame.
        if (draw_level_chip(level, level_count(app.catalog, level), app.settings.active_levels,
                            shell))
            apply_filter(app);
        space_down(6);
    }
}

void draw_interval(DraveloApp& app, WindowShell& shell) {
    step_slider("interval_slider", app.settings.auto_scroll_interval, min_interval, max_interval,
                interval_step);
    note_item(shell, "interval_slider");
    ImGui::SameLine();
    // A typed number is kept on the slider's steps and within its range.
    float typed = app.settings.auto_scroll_interval;
    ImGui::SetNextItemWidth(interval_field_width);
    // The slider and the field share one value. The field edits a copy, and that copy reaches the
    // setting only through snap_interval; "%.0f" shows whole numbers.
    if (ImGui::InputFloat("##interval_field", &typed, 0, 0, "%.0f"))
        app.settings.auto_scroll_interval = snap_interval(typed);
    note_item(shell, "interval_field");
}

// Replaces the first "{}" in `text`.
std::string fill_placeholder(std::string text, std::string_view value) {
    // Only the first "{}" is replaced; text without one comes back unchanged.
    if (const std::size_t at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, value);
    return text;
}

void draw_export(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    // The frame driver writes the file after drawing; its outcome shows from the next frame.
    const ButtonContent content{.text = labels.export_button,
                                .text_style = text_styles::export_button};
    // Only raises a request here; the status line below appears once an export has a result.
    if (button(shell, "export_button", content, ImVec2(full_width(), 28)))
        app.export_requested = true;
    note_item(shell, "export_button");
    if (app.last_export) {
        space_down(6);
        wrapped_label(export_message(*app.last_export, labels), text_styles::export_status,
                      palette::text_tertiary);
        note_item(shell, "export_status");
    }
}

// The checkbox writes the caller's flag in place.
void draw_option(std::string_view caption, bool& value, std::string_view name, WindowShell& shell) {
    checkbox(caption, value);
    note_item(shell, name);
}

// Last, so that every option above keeps its place.
void draw_speech_options(DraveloApp& app, WindowShell& shell) {
    const SpeechLabels speech = speech_labels_for(app.settings.ui_language);
    section_break();
    section_heading(speech.heading, "speech_heading", shell);
    space_down(8);
    draw_option(speech.slow_speech, app.speech_options.slow_speech, "slow_speech_toggle", shell);
    space_down(8);
    draw_option(speech.read_aloud, app.speech_options.read_aloud, "read_aloud_toggle", shell);
}

// After the listening options, so that everything above keeps its place.
void draw_study_options(DraveloApp& app, WindowShell& shell) {
    const StudyLabels study = study_labels_for(app.settings.ui_language);
    section_break();
    section_heading(study.heading, "study_heading", shell);
    space_down(8);
    draw_option(study.self_test, app.study_options.self_test, "self_test_toggle", shell);
    space_down(8);
    // Unlike self-test, this flag changes through set_ignore_accents; the field is read into a
    // copy, and the setter runs only on a click.
    if (bool on = app.study_options.ignore_accents; checkbox(study.ignore_accents, on))
        set_ignore_accents(app, on);
    note_item(shell, "ignore_accents_toggle");
}

void draw_scroll_content(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    section_heading(labels.language_heading, "language_heading", shell);
    space_down(8);
    draw_language_box(app.settings.ui_language, shell);
    section_break();

    draw_levels(app, labels, shell);
    // The category section and its break appear only when the catalog offers categories.
    if (offers_categories(app.catalog)) {
        section_break();
        section_heading(labels.category_heading, "category_heading", shell);
        space_down(8);
        draw_category_dropdown(app, labels, shell);
    }
    section_break();

    // As with ignore-accents, the setter runs only when the checkbox reports a change.
    if (bool on = app.settings.auto_scroll; checkbox(labels.auto_scroll_toggle, on))
        set_auto_scroll(app, on);
    note_item(shell, "auto_scroll_toggle");
    space_down(8);
    draw_interval(app, shell);
    space_down(12);
    draw_option(labels.transcription_toggle, app.settings.show_transcription,
                "transcription_toggle", shell);
    space_down(8);
    draw_option(labels.translation_toggle, app.settings.show_translation, "translation_toggle",
                shell);
    space_down(16);

    // This button only enters full screen.
    if (button(shell, "fullscreen_button", ButtonContent{.text = labels.fullscreen_button},
               ImVec2(full_width(), 36)))
        set_fullscreen(app, true);
    note_item(shell, "fullscreen_button");
    space_down(8);
    draw_practice_options(app, shell);
    // A plain separator with 8 points below, without the 20 above that section_break adds.
    ImGui::Separator();
    space_down(8);
    draw_export(app, labels, shell);
    draw_speech_options(app, shell);
    draw_study_options(app, shell);
    section_break();
    draw_phrase_packs_section(app, shell);
    section_break();
    draw_my_phrases_section(app, shell);
}

} // namespace

std::string export_message(const ExportResult& result, const Labels& labels) {
    // A failed write takes precedence, then an empty export, then the success line.
    if (!result.written)
        return labels.export_failed;
    if (result.exported_notes == 0)
        return labels.no_notes;
    // The count fills the first "{}" and the path fills the second. Because the path goes in last,
    // any braces in it are never scanned: "{} notes in {}" with 3 becomes "3 notes in {}" and then
    // takes the path.
    return fill_placeholder(
        fill_placeholder(labels.export_done, std::to_string(result.exported_notes)),
        to_valid_utf8(result.path.native()));
}

void draw_side_panel(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    draw_logo(shell);
    space_down(12);
    // The logo stays put; everything below it scrolls.
    const float height = side_scroll_height(ImGui::GetContentRegionAvail().y);
    // Its bar sits in the panel's margin, so the controls keep their width when it scrolls.
    ScrollExtent extent;
    // With the toolkit's own bar hidden, the child's extent is read only while it is open;
    // otherwise the overlay bar gets a default extent.
    if (ImGui::BeginChild("options_scroll", ImVec2(0, height), false,
                          ImGuiWindowFlags_NoScrollbar)) {
        draw_scroll_content(app, labels, shell);
        extent = current_scroll_extent();
    }
    // Called whether or not BeginChild returned true, as the toolkit requires.
    ImGui::EndChild();
    note_item(shell, "options_scroll");
    // Drawn after the child closes, in the panel's margin, from the extent read inside it.
    draw_overlay_scroll_bar(extent, overlay_scroll_bar_gap, shell);
}

} // namespace dravelo
