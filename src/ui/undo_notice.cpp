/*
 * Draws the deleted-phrase notice on the left of a top bar row when app.deleted_phrase is set: a
 * gap, the message, a smaller gap and the Undo button, each recorded with the shell. A click on
 * the button only sets undo_requested on the app.
 */
#include "ui/undo_notice.h"

#include "labels/phrase_labels.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/widgets.h"

namespace dravelo {
namespace {

constexpr float gap_after_title = 32;
constexpr float gap_before_button = 10;

} // namespace

void undo_notice_left(Row& row, DraveloApp& app, WindowShell& shell) {
    if (!app.deleted_phrase)
        return;
    const PhraseLabels labels = phrase_labels_for(app.settings.ui_language);
    const ImVec2 message = text_size(labels.deleted, text_styles::body);
    const ButtonContent undo{.text = labels.undo_button, .text_style = text_styles::body};
    const ImVec2 button_extent = button_size(undo);
    // Everything is measured before anything is placed, so the notice is drawn whole or not at
    // all.
    if (row_remaining(row) < gap_after_title + message.x + gap_before_button + button_extent.x)
        return;
    space_left(row, gap_after_title);
    place_left(row, message);
    label(labels.deleted, text_styles::body, palette::text_secondary);
    note_item(shell, "phrase_deleted_message");
    space_left(row, gap_before_button);
    place_left(row, button_extent);
    // Carried out after drawing, with the deletion it undoes.
    if (button(shell, "undo_delete_button", undo, button_extent))
        app.undo_requested = true;
    note_item(shell, "undo_delete_button");
}

} // namespace dravelo
