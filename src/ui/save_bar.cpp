// The bar of failed saves above the central area's content.
#include "ui/save_bar.h"

#include <imgui.h>

#include "labels/save_warnings.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

// Draws one failure message wrapped in the warning colour, then notes it under `name` so the shell
// can find that line.
void warning_line(const std::string& message, const char* name, WindowShell& shell) {
    wrapped_label(message, text_styles::save_bar_text, palette::over_limit);
    note_item(shell, name);
}

} // namespace

// Reads the last write failure of five files; when none of them holds one, it returns at once, so
// no box, spacing or noted item takes room.
void draw_save_bar(const DraveloApp& app, WindowShell& shell) {
    const std::optional<WriteFailure>& settings = app.settings_file.failure;
    const std::optional<WriteFailure>& speech = app.speech_options_file.failure;
    const std::optional<WriteFailure>& study = app.study_options_file.failure;
    const std::optional<WriteFailure>& phrases = app.phrases_file.failure;
    const std::optional<WriteFailure>& packs = app.pack_options_file.failure;
    if (!settings && !speech && !study && !phrases && !packs)
        return;
    const UILanguage language = app.settings.ui_language;
    Box box;
    // The box's outline has the same warning colour as its lines and spans the area's width.
    begin_box(box, {.fill = palette::box_fill,
                    .outline = palette::over_limit,
                    .rounding = 8,
                    .margin_left = 12,
                    .margin_right = 12,
                    .margin_top = 8,
                    .margin_bottom = 8,
                    .full_width = true});
    // Lines come in a fixed order (settings, listening, study, phrases, packs), and each appears
    // only when its own failure is set. One failure gives a box with one line.
    if (settings)
        warning_line(settings_not_saved_message(language, *settings), "settings_not_saved", shell);
    if (speech)
        warning_line(speech_options_not_saved_message(language, *speech),
                     "speech_options_not_saved", shell);
    if (study)
        warning_line(study_options_not_saved_message(language, *study), "study_options_not_saved",
                     shell);
    if (phrases)
        warning_line(phrases_not_saved_message(language, *phrases), "phrases_not_saved", shell);
    if (packs)
        warning_line(pack_options_not_saved_message(language, *packs), "pack_options_not_saved",
                     shell);
    // The box is closed before it is noted, so "save_bar" covers the whole box; the 12 points
    // below are added only when the bar shows.
    end_box(box);
    note_item(shell, "save_bar");
    space_down(12);
}

} // namespace dravelo
