/*
 * Draws the phrase form each frame inside a child region: the title, the Spanish, transcription
 * and English fields, a row of level chips beside a category dropdown, the example pairs, and then
 * Save, Cancel and a keys hint. check_phrase_form runs once at the start of the frame. Each field
 * shows its own problem from that result, but only after form.tried is set. A pending focus_field
 * is taken by the field whose number matches and is then cleared. Every control is noted in the
 * shell by name. Buttons and Enter or Escape are acted on after EndChild, and not at all while any
 * popup is open.
 */
#include "ui/phrase_form_view.h"

#include <algorithm>
#include <string>

#include <imgui.h>

#include "data/category_names.h"
#include "labels/category_labels.h"
#include "labels/phrase_labels.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/dropdown.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float form_max_width = 680;
constexpr float field_height = 38;
constexpr float field_gap = 14;
constexpr float column_gap = 16;
constexpr float chip_width = 52;
const ImVec2 field_margin{12, 0};
const ImVec2 action_button{120, 36};

// Gives the label for a problem, or empty text for none; the trailing return covers a value
// outside the listed cases.
std::string_view problem_text(FieldProblem problem, const PhraseLabels& labels) {
    switch (problem) {
    case FieldProblem::none: return "";
    case FieldProblem::required: return labels.required;
    case FieldProblem::taken: return labels.taken;
    case FieldProblem::too_long: return labels.too_long;
    case FieldProblem::control_character: return labels.control_character;
    case FieldProblem::half_example: return labels.half_example;
    }
    return "";
}

// Holds references only, so it must not outlive the form, labels and shell of the frame it was
// built in.
struct FieldContext {
    PhraseForm& form;
    const PhraseLabels& labels;
    WindowShell& shell;
};

// The caption over a field, the field, and under it what keeps it from being saved
// once saving was tried. True when the text changed.
bool draw_field(FieldContext& c, int number, std::string_view caption, std::string_view name,
                std::string& text, FieldProblem problem, float width) {
    label(caption, text_styles::body, palette::text_secondary);
    space_down(4);
    // The focus request is cleared as soon as it is used. Otherwise this field would take focus
    // again every frame, and Tab could never leave it.
    if (c.form.focus_field == number) {
        ImGui::SetKeyboardFocusHere();
        c.form.focus_field.reset();
    }
    const bool changed = text_field(name, text, "", ImVec2(width, field_height), field_margin);
    // Noted before any problem line is drawn, so the rectangle is the input's own.
    c.shell.note_control(name, ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    // Problems stay hidden until saving has been tried, so a new, empty form does not open full of
    // "required" lines.
    if (c.form.tried && problem != FieldProblem::none) {
        space_down(2);
        label(problem_text(problem, c.labels), text_styles::body, palette::over_limit);
        note_item(c.shell, std::string(name) + "_problem");
    }
    return changed;
}

// One chip per entry of all_levels, in a single row, and clicking a chip sets form.level. SameLine
// follows every chip, the last one too, so NewLine is what ends the row.
void draw_levels(PhraseForm& form, const PhraseLabels& labels, WindowShell& shell) {
    label(labels.level, text_styles::body, palette::text_secondary);
    space_down(4);
    for (const Level level : all_levels) {
        const std::string_view name = level_name(level);
        // Chips are as tall as a dropdown so that this row lines up with the category dropdown
        // drawn beside it.
        if (selectable(name, form.level == level, ImVec2(chip_width, dropdown_height())))
            form.level = level;
        note_item(shell, "phrase_form_level_" + std::string(name));
        ImGui::SameLine(0, 6);
    }
    ImGui::NewLine();
}

// The category names of the table; a category the phrase came with from elsewhere is
// offered first, as it stands.
void draw_category(PhraseForm& form, const PhraseLabels& labels, UILanguage language, float width,
                   WindowShell& shell) {
    label(labels.category, text_styles::body, palette::text_secondary);
    space_down(4);
    const std::string preview = category_name_text(form.category, language);
    // A closed dropdown returns here, so EndCombo below is reached only on the open path, as the
    // toolkit requires.
    if (!begin_dropdown("phrase_form_category", preview, "phrase_form_category", width, shell))
        return;
    std::vector<std::string_view> names = known_categories();
    // A category that is not among the known names, such as one an imported phrase brought, is
    // still listed and selectable.
    if (std::find(names.begin(), names.end(), form.category) == names.end())
        names.insert(names.begin(), form.category);
    // Counts the entries so each one gets its own position id.
    int id = 0;
    for (const std::string_view name : names) {
        if (dropdown_entry(category_name_text(name, language), form.category == name, id++,
                           "phrase_form_category_" + std::string(name), shell)) {
            form.category = std::string(name);
            ImGui::CloseCurrentPopup();
        }
    }
    ImGui::EndCombo();
}

void draw_examples(FieldContext& c, const FormProblems& problems, float width) {
    // Width of each column, e.g. (680 − 16) / 2 = 332; the floor of 1 keeps it positive when the
    // area is very narrow.
    const float half = std::max(1.0f, (width - column_gap) / 2);
    for (std::size_t i = 0; i < form_examples; ++i) {
        Example& example = c.form.examples[i];
        const std::string number = std::to_string(i + 1);
        // Each example takes two consecutive field numbers: example 2 (i = 1) gets
        // first_example_field + 2 for Spanish and + 3 for English, which is what focus_field is
        // compared against.
        const int field = first_example_field + 2 * static_cast<int>(i);
        space_down(field_gap);
        // Both columns start level: the toolkit would put the second on the first's
        // text baseline.
        const ImVec2 start = ImGui::GetCursorPos();
        ImGui::BeginGroup();
        draw_field(c, field, std::string(c.labels.example_spanish) + " " + number,
                   "phrase_form_example_spanish_" + number, example.spanish,
                   problems.example_spanish[i], half);
        ImGui::EndGroup();
        // Where the left column ended, kept so the next row can start below the taller of the two
        // columns.
        const float bottom = ImGui::GetCursorPosY();
        ImGui::SetCursorPos(ImVec2(start.x + half + column_gap, start.y));
        ImGui::BeginGroup();
        draw_field(c, field + 1, std::string(c.labels.example_english) + " " + number,
                   "phrase_form_example_english_" + number, example.english,
                   problems.example_english[i], half);
        ImGui::EndGroup();
        // Continues below whichever column is taller, e.g. when only the Spanish field shows a
        // problem line.
        ImGui::SetCursorPos(ImVec2(start.x, std::max(bottom, ImGui::GetCursorPosY())));
    }
}

// A button at least action_button in size, grown by button_size to fit its text; it is true only
// in the frame it is pressed.
bool action(WindowShell& shell, std::string_view name, std::string_view text) {
    const ButtonContent content{.text = text, .text_style = text_styles::navigation_caption};
    const bool pressed = button(shell, name, content, button_size(content, action_button));
    note_item(shell, name);
    return pressed;
}

// With repeat off, a held key counts once, so holding Enter does not submit again and again.
bool key_pressed(ImGuiKey key) {
    return ImGui::IsKeyPressed(ImGui::GetKeyIndex(key), false);
}

} // namespace

void draw_phrase_form(DraveloApp& app, WindowShell& shell) {
    PhraseForm& form = *app.phrase_form;
    const UILanguage language = app.settings.ui_language;
    const PhraseLabels labels = phrase_labels_for(language);
    // Computed from the form as it stood before this frame's drawing, so text typed now is checked
    // on the next frame.
    const FormProblems problems = check_phrase_form(app, form);

    // A clipped child still needs its EndChild. Returning here also skips the key handling, so
    // Enter and Escape do nothing in that frame.
    if (!ImGui::BeginChild("phrase_form", ImGui::GetContentRegionAvail())) {
        ImGui::EndChild();
        return;
    }
    const float width = std::min(form_max_width, ImGui::GetContentRegionAvail().x);
    label(form.editing ? labels.edit_title : labels.new_title, text_styles::normal_title,
          palette::text);
    note_item(shell, "phrase_form_title");
    space_down(20);

    FieldContext c{form, labels, shell};
    if (draw_field(c, spanish_field, labels.spanish, "phrase_form_spanish", form.spanish,
                   problems.spanish, width))
        spanish_changed(form);
    space_down(field_gap);
    if (draw_field(c, transcription_field, labels.transcription, "phrase_form_transcription",
                   form.transcription, problems.transcription, width))
        form.transcription_written = !form.transcription.empty();
    space_down(field_gap);
    draw_field(c, english_field, labels.english, "phrase_form_english", form.english,
               problems.english, width);
    space_down(field_gap);

    const float top = ImGui::GetCursorPosY();
    const float left = ImGui::GetCursorPosX();
    ImGui::BeginGroup();
    draw_levels(form, labels, shell);
    ImGui::EndGroup();
    // Fixed room for four chips with their 6-pixel gaps plus two column gaps: 4 × (52 + 6) + 2 ×
    // 16 = 264. With a width of 680, the dropdown gets 416.
    const float levels_width = 4 * (chip_width + 6) + 2 * column_gap;
    const float bottom = ImGui::GetCursorPosY();
    ImGui::SetCursorPos(ImVec2(left + levels_width, top));
    ImGui::BeginGroup();
    draw_category(form, labels, language, width - levels_width, shell);
    ImGui::EndGroup();
    // As with the example pairs, the form goes on below the taller of the two groups.
    ImGui::SetCursorPos(ImVec2(left, std::max(bottom, ImGui::GetCursorPosY())));

    draw_examples(c, problems, width);

    space_down(24);
    const bool save = action(shell, "phrase_form_save", labels.save_button);
    ImGui::SameLine(0, 12);
    const bool cancel = action(shell, "phrase_form_cancel", labels.cancel_button);
    ImGui::SameLine(0, 20);
    // Lowers the hint by 10 pixels from the top of the button row it sits on.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 10);
    label(labels.keys_hint, text_styles::keys_hint, palette::text_tertiary);
    note_item(shell, "phrase_form_keys_hint");
    ImGui::EndChild();

    // After the fields, so that whatever was typed in this frame is saved with it. An
    // open list takes Enter and Escape for itself.
    if (ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId))
        return;
    // Cancel is checked first, so a frame with both Escape and Enter cancels rather than saves.
    if (cancel || key_pressed(ImGuiKey_Escape))
        cancel_phrase_form(app);
    else if (save || key_pressed(ImGuiKey_Enter) || key_pressed(ImGuiKey_KeyPadEnter))
        submit_phrase_form(app);
}

} // namespace dravelo
