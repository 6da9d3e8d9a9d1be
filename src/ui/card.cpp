// The expression card: a rounded panel with the level badge, the phrase, its
// pronunciation and translation, the example pairs and the user's note; the phrase
// and each example's Spanish sentence have a speaker button beside them.
#include "ui/card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/own_phrases.h"
#include "app/phrase_form.h"
#include "app/selection.h"
#include "app/self_test.h"
#include "labels/phrase_labels.h"
#include "labels/save_warnings.h"
#include "labels/speech_labels.h"
#include "labels/study_labels.h"
#include "notes/notes_store.h"
#include "text/unicode.h"
#include "theme/text_styles.h"
#include "ui/layout_math.h"
#include "ui/speaker_button.h"
#include "ui/text_editor.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float frame_rounding = 16;
constexpr float frame_margin_left = 18;
constexpr float frame_margin_right = 16;
constexpr float strip_width = 6;
constexpr float actions_gap = 16;        // between the learner's Edit and Delete and the position
constexpr std::size_t note_limit = 2000; // code points
// At an alpha of exactly 0 the toolkit skips the card's windows, and a note being
// typed in loses keyboard focus; at this alpha every colour still rounds to 0.
constexpr float unseen_alpha = 1e-4f;

// Edit and Delete, ending at `right`; Delete is carried out after drawing, as this
// card shows the entry it would remove.
// Puts the cursor at `x`, an item `height` high centred on the row.
void place_in_row(float x, float row_top, float row_height, float height) {
    ImGui::SetCursorScreenPos(ImVec2(x, std::floor(row_top + (row_height - height) / 2)));
}

void draw_own_phrase_actions(DraveloApp& app, std::size_t position, const PhraseLabels& labels,
                             float right, float row_top, float row_height, WindowShell& shell) {
    const ButtonContent edit{.text = labels.edit_button, .text_style = text_styles::card_mark};
    const ButtonContent remove{.text = labels.delete_button, .text_style = text_styles::card_mark};
    const ImVec2 edit_size = button_size(edit);
    const ImVec2 remove_size = button_size(remove);
    place_in_row(right - remove_size.x - 6 - edit_size.x, row_top, row_height, edit_size.y);
    if (button(shell, "edit_phrase_button", edit, edit_size))
        open_phrase_form_for(app, position);
    note_item(shell, "edit_phrase_button");
    place_in_row(right - remove_size.x, row_top, row_height, remove_size.y);
    if (button(shell, "delete_phrase_button", remove, remove_size))
        app.delete_requested = position;
    note_item(shell, "delete_phrase_button");
}

// The level badge, the category and, at the row's right end, the position; all
// centred on one row at least as high as an interactive row.
void draw_header(DraveloApp& app, const Expression& expression, const CardView& view, ImU32 accent,
                 ImU32 tint, WindowShell& shell) {
    const std::string& position = view.corner;
    const std::string_view level = level_name(expression.level);
    const ImVec2 level_size = text_size(level, text_styles::level_badge);
    const BoxStyle badge_style{.fill = tint,
                               .outline = accent,
                               .rounding = 6,
                               .margin_left = 10,
                               .margin_right = 10,
                               .margin_top = 4,
                               .margin_bottom = 4};
    const float badge_height = level_size.y + badge_style.margin_top + badge_style.margin_bottom;
    const float category_height = text_size(expression.category, text_styles::card_category).y;
    const ImVec2 position_size = text_size(position, text_styles::card_position);
    const float height =
        std::max({ImGui::GetFrameHeight(), badge_height, category_height, position_size.y});

    const ImVec2 top = ImGui::GetCursorScreenPos();
    const float right = top.x + ImGui::GetContentRegionAvail().x;
    // Whole points keep the text sharp.
    const auto place = [&](float x, float item_height) {
        place_in_row(x, top.y, height, item_height);
    };

    ImGui::BeginGroup();
    ImGui::Dummy(ImVec2(0, height)); // holds the row's height whatever its items are
    place(top.x, badge_height);
    Box badge;
    begin_box(badge, badge_style);
    label(level, text_styles::level_badge, accent);
    end_box(badge);
    note_item(shell, "level_badge");

    place(ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + 10, category_height);
    label(expression.category, text_styles::card_category, palette::text_secondary);

    if (view.own_phrase) {
        const PhraseLabels labels = phrase_labels_for(app.settings.ui_language);
        const BoxStyle mark_style{.fill = palette::box_fill,
                                  .outline = palette::outline,
                                  .rounding = 6,
                                  .margin_left = 8,
                                  .margin_right = 8,
                                  .margin_top = 2,
                                  .margin_bottom = 2};
        const float mark_height = text_size(labels.mine, text_styles::card_mark).y +
                                  mark_style.margin_top + mark_style.margin_bottom;
        place(ImGui::GetItemRectMax().x + 12, mark_height);
        Box mark;
        begin_box(mark, mark_style);
        label(labels.mine, text_styles::card_mark, palette::text_secondary);
        end_box(mark);
        note_item(shell, "own_phrase_mark");
        if (view.own_phrase_actions)
            draw_own_phrase_actions(app, *view.own_phrase, labels,
                                    right - position_size.x - actions_gap, top.y, height, shell);
    }

    place(right - position_size.x, position_size.y);
    label(position, text_styles::card_position, palette::text_tertiary);
    note_item(shell, "card_position");
    ImGui::EndGroup();
}

// The height of one line of text in `style`.
float line_height(TextStyle style) {
    return text_size("A", style).y;
}

// In place of a part the learner hides to test themselves: a click reveals the card.
void draw_placeholder(DraveloApp& app, std::string_view name, WindowShell& shell) {
    const StudyLabels study = study_labels_for(app.settings.ui_language);
    const ButtonContent content{.text = study.show, .text_style = text_styles::placeholder_caption};
    if (button(shell, name, content, button_size(content)))
        reveal_card(app);
    if (ImGui::IsItemHovered())
        ImGui::SetTooltip("%.*s", static_cast<int>(study.show_hint.size()), study.show_hint.data());
    note_item(shell, name);
}

// Each box as specified, sized by its sentences; the speaker button sits outside it
// on the right, level with the Spanish sentence, so the box is what it always was.
void draw_examples(DraveloApp& app, const Expression& expression, const Labels& labels,
                   const SpeechLabels& speech, WindowShell& shell, const CardView& view) {
    if (expression.examples.empty())
        return; // neither the separator nor the heading
    space_down(28);
    ImGui::Separator();
    space_down(20);
    wrapped_label(labels.examples_heading, text_styles::examples_heading, palette::text_secondary);
    space_down(12);
    for (std::size_t i = 0; i < expression.examples.size(); ++i) {
        const Example& example = expression.examples[i];
        Box box;
        begin_box(box, {.fill = palette::box_fill,
                        .rounding = 8,
                        .margin_left = 14,
                        .margin_right = 14,
                        .margin_top = 10,
                        .margin_bottom = 10,
                        .room_right = room_for_speaker(example_speaker)});
        const float sentence_top = ImGui::GetCursorScreenPos().y;
        wrapped_label(example.spanish, text_styles::example_spanish, palette::text_soft);
        space_down(2);
        if (view.examples_english)
            wrapped_label(example.english, text_styles::example_english, palette::text_tertiary);
        else if (view.placeholders)
            draw_placeholder(app, "show_example_english_" + std::to_string(i + 1), shell);
        end_box(box);
        const std::string id = "example_speaker_" + std::to_string(i + 1);
        const SpeakerButton speaker{id, example_speaker, example.spanish, speech.listen_example};
        draw_speaker_beside(app, shell, speaker, ImVec2(ImGui::GetItemRectMax().x, sentence_top),
                            line_height(text_styles::example_spanish));
        space_down(8);
    }
}

// The phrase wraps short of its speaker button, which follows its first line.
void draw_phrase(DraveloApp& app, const Expression& expression, const SpeechLabels& speech,
                 WindowShell& shell) {
    const float top = ImGui::GetCursorScreenPos().y;
    const float wrap =
        std::max(1.0f, ImGui::GetContentRegionAvail().x - room_for_speaker(phrase_speaker));
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrap);
    label(expression.spanish, text_styles::card_phrase, palette::text);
    ImGui::PopTextWrapPos();
    note_item(shell, "card_phrase");
    const SpeakerButton speaker{"phrase_speaker", phrase_speaker, expression.spanish,
                                speech.listen_phrase};
    draw_speaker_beside(app, shell, speaker, ImVec2(ImGui::GetItemRectMax().x, top),
                        line_height(text_styles::card_phrase));
}

// The right end of the space left on the current line.
float line_right() {
    return ImGui::GetCursorScreenPos().x + ImGui::GetContentRegionAvail().x;
}

// The note editor works on a copy made from `notes` every frame, so what it
// shows is always what is stored.
void draw_note_box(DraveloApp& app, const Expression& expression, const Labels& labels,
                   WindowShell& shell) {
    Box box;
    begin_box(box, {.fill = palette::box_fill,
                    .rounding = 10,
                    .margin_left = 16,
                    .margin_right = 16,
                    .margin_top = 12,
                    .margin_bottom = 12,
                    .full_width = true});
    wrapped_label(labels.notes_heading, text_styles::notes_heading, palette::text_secondary);
    space_down(6);

    const auto stored = app.notes.find(expression.spanish);
    std::string buffer = stored == app.notes.end() ? std::string() : stored->second;
    const bool changed = text_editor("note", buffer, labels.notes_hint,
                                     ImGui::GetContentRegionAvail().x, 5, ImVec2(10, 8));
    note_item(shell, "note_editor");

    // The editor sets no limit itself: input beyond the limit is cut here, and
    // the counter still tells how much was there in this frame.
    const std::size_t length = count_code_points(buffer);
    if (length > note_limit)
        buffer.resize(first_code_points(buffer, note_limit).size());
    if (changed) {
        change_note(app.notes, expression.spanish, buffer);
        app.notes_changed = true;
    }

    space_down(4);
    const std::string counter = std::to_string(length) + "/" + std::to_string(note_limit);
    const ImVec2 counter_size = text_size(counter, text_styles::note_counter);
    const ImVec2 row = ImGui::GetCursorScreenPos();
    const float counter_x = line_right() - counter_size.x;
    ImGui::SetCursorScreenPos(ImVec2(counter_x, row.y));
    label(counter, text_styles::note_counter,
          length > note_limit ? palette::over_limit : palette::text_tertiary);
    note_item(shell, "note_counter");
    if (app.notes_file.failure) {
        // Left of the counter, wrapping before it; drawn last because it is never
        // shorter than the counter, so the box ends below both.
        ImGui::SetCursorScreenPos(row);
        ImGui::PushTextWrapPos(counter_x - 12 - ImGui::GetWindowPos().x);
        label(note_not_saved_message(app.settings.ui_language, *app.notes_file.failure),
              text_styles::note_counter, palette::over_limit);
        ImGui::PopTextWrapPos();
        note_item(shell, "note_not_saved");
    }
    end_box(box);
}

void draw_contents(DraveloApp& app, const Expression& expression, ImU32 accent, ImU32 tint,
                   const Labels& labels, WindowShell& shell, const CardView& view) {
    space_down(24);
    draw_header(app, expression, view, accent, tint, shell);
    space_down(20);
    ImGui::Separator();
    space_down(28);
    const SpeechLabels speech = speech_labels_for(app.settings.ui_language);
    if (view.phrase) {
        draw_phrase(app, expression, speech, shell);
        space_down(10);
        if (view.transcription)
            wrapped_label("/" + expression.transcription + "/", text_styles::card_transcription,
                          palette::text_secondary);
        else if (view.placeholders)
            draw_placeholder(app, "show_transcription", shell);
        space_down(24);
        ImGui::Separator();
        space_down(24);
    }
    if (view.translation) {
        wrapped_label(expression.english, view.translation_style, palette::text_soft);
        note_item(shell, "card_translation");
    } else if (view.placeholders) {
        draw_placeholder(app, "show_translation", shell);
    }
    if (view.examples_and_note && view.note_before_examples) {
        space_down(24);
        draw_note_box(app, expression, labels, shell);
        draw_examples(app, expression, labels, speech, shell, view);
    } else if (view.examples_and_note) {
        draw_examples(app, expression, labels, speech, shell, view);
        space_down(16);
        draw_note_box(app, expression, labels, shell);
    }

    // A short card still claims the whole scroll area.
    const float rest = ImGui::GetContentRegionAvail().y;
    if (rest > 0)
        ImGui::Dummy(ImVec2(0, rest));
}

} // namespace

CardView browse_view(const DraveloApp& app) {
    CardView view{.corner = position_text(app.settings.index, app.filtered.size()),
                  .transcription = app.settings.show_transcription,
                  .translation = app.settings.show_translation};
    if (browse_card(app) && is_own_phrase(app, app.filtered[app.settings.index])) {
        view.own_phrase = app.filtered[app.settings.index];
        view.own_phrase_actions = !app.fullscreen;
    }
    if (app.study_options.self_test) {
        // The examples' English gives the translation away: it follows the switch too.
        view.examples_english = view.translation;
        view.placeholders = true;
        if (card_revealed(app))
            view.transcription = view.translation = view.examples_english = true;
    }
    return view;
}

void draw_card(DraveloApp& app, const Expression& expression, palette::AccentComponents accent,
               const Labels& labels, WindowShell& shell, ImVec2 size, const CardView& view) {
    const ImU32 opaque = palette::opaque_accent(accent);
    const ImU32 tint = palette::accent_tint(accent);

    // Each new card fades in; the style's alpha reaches every colour drawn below.
    // The fade runs on the input clock that stamped `card_changed_at`. A change made
    // by a control drawn earlier in this frame is stamped only in the next one, and
    // until then the new card stays unseen rather than flashing at full opacity.
    const bool change_pending = app.settings.index != app.last_index;
    const float opacity = change_pending ? 0.0f : fade_opacity(app.frame_time, app.card_changed_at);
    const bool fading = opacity >= 0;
    if (fading)
        ImGui::PushStyleVar(ImGuiStyleVar_Alpha,
                            std::max(ImGui::GetStyle().Alpha * opacity, unseen_alpha));

    ImGui::PushStyleVar(ImGuiStyleVar_ChildRounding, frame_rounding);
    ImGui::PushStyleVar(ImGuiStyleVar_ChildBorderSize, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_ChildBg, palette::widget_fill);
    const bool frame_open = ImGui::BeginChild(
        "card", size, false, ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    if (frame_open) {
        // The frame's inner margins; the scroll area takes all that is left.
        ImGui::SetCursorPos(ImVec2(frame_margin_left, 0));
        const ImVec2 inner(std::max(1.0f, size.x - frame_margin_left - frame_margin_right), size.y);
        if (ImGui::BeginChild("card_scroll", inner, false)) {
            ImGui::SetScrollX(0); // vertical only, even when a long word overhangs
            draw_contents(app, expression, opaque, tint, labels, shell, view);
        }
        ImGui::EndChild();
        note_item(shell, "card_scroll");

        // The accent strip over the frame's left edge.
        const ImVec2 corner = ImGui::GetWindowPos();
        ImGui::GetWindowDrawList()->AddRectFilled(
            corner, ImVec2(corner.x + strip_width, corner.y + ImGui::GetWindowHeight()),
            ImGui::GetColorU32(opaque), frame_rounding, ImDrawFlags_RoundCornersLeft);
    }
    ImGui::EndChild();
    note_item(shell, "card");

    if (fading)
        ImGui::PopStyleVar();
}

} // namespace dravelo
