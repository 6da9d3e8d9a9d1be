// One card at a time: its front, then the whole card with the four grades.
#include "ui/practice_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/own_phrases.h"
#include "labels/practice_labels.h"
#include "labels/save_warnings.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/card_column.h"
#include "ui/layout_math.h"
#include "ui/practice_done.h"
#include "ui/practice_hint_row.h"
#include "ui/practice_top_row.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

// The card as in the browse screen, the row under it as wide as four grade buttons.
constexpr CardColumn practice_card_column{720, 96, 30, {600, 12, 44}};
constexpr float show_answer_width = 280;

// The back shows everything, whatever the browse screen's display switches hide, with
// the note editor under the meaning, where it is seen whole without scrolling; the
// front only what the answer is recalled from.
CardView practice_view(const PracticeMode& practice) {
    CardView view;
    if (practice.session.answer_shown) {
        view.note_before_examples = true;
        return view;
    }
    view.examples_and_note = false;
    if (practice.record.direction == Direction::spanish_to_english) {
        view.transcription = false;
        view.translation = false;
    } else {
        view.phrase = false;
        view.translation_style = text_styles::practice_prompt;
    }
    return view;
}

// Why the last grade was not saved, if it was not, and why practice started afresh, if
// the file could not be loaded.
void notices(const DraveloApp& app, WindowShell& shell) {
    const SavedFile& file = app.practice.file;
    if (file.failure) {
        space_down(4);
        wrapped_label(practice_not_saved_message(app.settings.ui_language, *file.failure),
                      text_styles::keys_hint, palette::over_limit);
        note_item(shell, "practice_not_saved");
    }
    if (file.found_unloadable && file.path) {
        std::optional<std::string> kept;
        if (file.set_aside_as)
            kept = file.set_aside_as->filename().string();
        space_down(4);
        wrapped_label(unloadable_practice_text(app.settings.ui_language,
                                               file.path->filename().string(), kept),
                      text_styles::keys_hint, palette::over_limit);
        note_item(shell, "practice_file_unloadable");
    }
}

// Where a row of buttons `row_width` wide begins so that it is centred.
void centre_row(float row_width) {
    const float available = ImGui::GetContentRegionAvail().x;
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(0.0f, (available - row_width) / 2));
}

void show_answer_button(DraveloApp& app, const PracticeLabels& words, WindowShell& shell) {
    const NavigationSizes sizes = practice_card_column.navigation;
    const float width = std::min(show_answer_width, ImGui::GetContentRegionAvail().x);
    centre_row(width);
    const ButtonContent content{.text = words.show_answer,
                                .text_style = text_styles::practice_caption};
    if (button(shell, "show_answer", content, ImVec2(width, sizes.button_height)))
        show_answer(app);
    note_item(shell, "show_answer");
}

void grade_buttons(DraveloApp& app, WindowShell& shell) {
    const AskedCard& card = *app.practice.session.current;
    const NavigationSizes sizes = practice_card_column.navigation;
    const float row_width = std::min(sizes.max_row_width, ImGui::GetContentRegionAvail().x);
    const float width = std::max(1.0f, (row_width - 3 * sizes.gap) / 4);
    const struct {
        Grade grade;
        const char* name;
    } grades[] = {{Grade::again, "grade_again"},
                  {Grade::hard, "grade_hard"},
                  {Grade::good, "grade_good"},
                  {Grade::easy, "grade_easy"}};
    centre_row(row_width);
    std::optional<Grade> chosen;
    for (const auto& [grade, name] : grades) {
        if (grade != Grade::again)
            ImGui::SameLine(0, sizes.gap);
        const std::string caption =
            grade_button_text(app.settings.ui_language, grade, interval_after(card, grade));
        const ButtonContent content{.text = caption, .text_style = text_styles::practice_caption};
        if (button(shell, name, content, ImVec2(width, sizes.button_height)))
            chosen = grade;
        note_item(shell, name);
    }
    if (chosen)
        grade_answer(app, *chosen);
}

void centred_message(std::string_view text, WindowShell& shell) {
    const float width = text_size(text, text_styles::normal_empty_message).x;
    centre_row(width);
    label(text, text_styles::normal_empty_message, palette::text_secondary);
    note_item(shell, "practice_message");
}

} // namespace

void draw_practice_screen(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    const PracticeLabels words = practice_labels_for(app.settings.ui_language);
    draw_practice_top_row(app, words, shell);
    if (!app.practice.open)
        return; // left by its Exit button
    space_down(4);
    draw_practice_hint_row(app, words, shell);
    notices(app, shell);
    space_down(12);
    if (app.practice.pool.empty()) {
        space_down(8);
        centred_message(words.empty_selection, shell);
        return;
    }
    const Expression* asked = practice_card(app);
    if (!asked) {
        draw_practice_done(app, words, shell);
        return;
    }
    CardView view = practice_view(app.practice);
    if (const std::size_t position = static_cast<std::size_t>(asked - app.catalog.data());
        is_own_phrase(app, position))
        view.own_phrase = position;
    draw_card_area(app, *asked, palette::level_accent(asked->level), view, labels, shell,
                   practice_card_column);
    if (app.practice.session.answer_shown)
        grade_buttons(app, shell);
    else
        show_answer_button(app, words, shell);
}

} // namespace dravelo
