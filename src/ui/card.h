// The expression card: frame, header, phrase, transcription, translation, examples and note.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include <imgui.h>

#include "app/dravelo_app.h"
#include "labels/labels.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/window_shell.h"

namespace dravelo {

// Which parts of the card show. Browsing shows what the display switches allow;
// practice shows one side to recall the other from, then all of it.
struct CardView {
    std::string corner; // at the header's right end, such as the position "3/587"
    bool phrase = true;
    bool transcription = true;
    bool translation = true;
    TextStyle translation_style = text_styles::card_translation;
    bool examples_and_note = true;
    bool examples_english = true; // the English sentence of each example pair
    // A hidden part shows a "Show" placeholder in its place, which reveals the card.
    bool placeholders = false;
    bool note_before_examples = false; // the note right under the meaning
    // A phrase of the learner's: marked in the header, with Edit and Delete there
    // where `own_phrase_actions`. The catalog position is what the actions act on.
    std::optional<std::size_t> own_phrase = std::nullopt;
    bool own_phrase_actions = false;
};

// What the browse screens show of the current card.
CardView browse_view(const DraveloApp& app);

// Draws `expression` as a card filling a `size` area at the cursor. May change the
// note of the expression (which saves comments.json at once).
void draw_card(DraveloApp& app, const Expression& expression, palette::AccentComponents accent,
               const Labels& labels, WindowShell& shell, ImVec2 size, const CardView& view);

} // namespace dravelo
