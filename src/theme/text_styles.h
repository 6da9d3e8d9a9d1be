// Every text style the screens draw, named once: the atlas is baked from this list,
// so a style drawn is a style baked.
#pragma once

#include <cstddef>

namespace dravelo {

enum class FontStyle { regular, italic, strong };

struct TextStyle {
    FontStyle face = FontStyle::regular;
    float size = 13; // points

    friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;
};

namespace text_styles {

// The toolkit's own text (number fields, row heights) and the default font.
inline constexpr TextStyle body{FontStyle::regular, 13};

// Shared widgets.
inline constexpr TextStyle button_caption{FontStyle::regular, 13};
inline constexpr TextStyle checkbox_caption{FontStyle::regular, 13};
inline constexpr TextStyle selectable_caption{FontStyle::regular, 13};
inline constexpr TextStyle progress_text{FontStyle::regular, 11};
// Typed into the search field and the note.
inline constexpr TextStyle field_text{FontStyle::regular, 17};

// The top bars of both layouts.
inline constexpr TextStyle normal_title{FontStyle::regular, 22};
inline constexpr TextStyle fullscreen_title{FontStyle::regular, 20};
inline constexpr TextStyle bar_position{FontStyle::regular, 14};
inline constexpr TextStyle keys_hint{FontStyle::regular, 12};
// The exit and play buttons.
inline constexpr TextStyle fullscreen_control{FontStyle::regular, 14};
// The interval's label and value.
inline constexpr TextStyle interval_caption{FontStyle::regular, 13};

// What shows instead of a card when nothing is selected.
inline constexpr TextStyle normal_empty_message{FontStyle::regular, 16};
inline constexpr TextStyle fullscreen_empty_message{FontStyle::regular, 18};

// The card.
inline constexpr TextStyle placeholder_caption{FontStyle::regular, 13}; // "Show", for a hidden part
inline constexpr TextStyle level_badge{FontStyle::regular, 18};
inline constexpr TextStyle card_category{FontStyle::regular, 18};
inline constexpr TextStyle card_position{FontStyle::regular, 17};
inline constexpr TextStyle card_mark{FontStyle::regular, 13}; // "Mine", Edit and Delete
inline constexpr TextStyle card_phrase{FontStyle::regular, 52};
inline constexpr TextStyle card_transcription{FontStyle::regular, 23};
inline constexpr TextStyle card_translation{FontStyle::regular, 31};
inline constexpr TextStyle examples_heading{FontStyle::regular, 18};
inline constexpr TextStyle example_spanish{FontStyle::italic, 20};
inline constexpr TextStyle example_english{FontStyle::regular, 17};
inline constexpr TextStyle notes_heading{FontStyle::regular, 12};
inline constexpr TextStyle note_counter{FontStyle::regular, 11};

// Under the card.
inline constexpr TextStyle navigation_caption{FontStyle::regular, 15};

// The side panel.
inline constexpr TextStyle section_heading{FontStyle::strong, 12};
inline constexpr TextStyle level_chip_name{FontStyle::strong, 15};
inline constexpr TextStyle level_chip_count{FontStyle::regular, 13};
// The drop-down's button and entries.
inline constexpr TextStyle category_choice{FontStyle::regular, 13};
inline constexpr TextStyle export_button{FontStyle::regular, 12};
inline constexpr TextStyle export_status{FontStyle::regular, 10};

// The practice screens, in sizes the other screens already use.
inline constexpr TextStyle practice_counts{FontStyle::regular, 14};
inline constexpr TextStyle practice_prompt{FontStyle::regular, 52};
inline constexpr TextStyle practice_caption{FontStyle::regular, 15};
inline constexpr TextStyle practice_done_title{FontStyle::regular, 31};
inline constexpr TextStyle practice_done_detail{FontStyle::regular, 16};
inline constexpr TextStyle practice_chart_label{FontStyle::regular, 11};

// The bar that tells of a failed save, and the window's question before it closes
// with files unsaved, in sizes the other screens already use.
inline constexpr TextStyle save_bar_text{FontStyle::regular, 13};
inline constexpr TextStyle closing_title{FontStyle::regular, 22};
inline constexpr TextStyle closing_detail{FontStyle::regular, 15};
inline constexpr TextStyle closing_path{FontStyle::regular, 13};

inline constexpr TextStyle all[] = {
    body,
    button_caption,
    checkbox_caption,
    selectable_caption,
    progress_text,
    field_text,
    normal_title,
    fullscreen_title,
    bar_position,
    keys_hint,
    fullscreen_control,
    interval_caption,
    normal_empty_message,
    fullscreen_empty_message,
    placeholder_caption,
    level_badge,
    card_category,
    card_position,
    card_mark,
    card_phrase,
    card_transcription,
    card_translation,
    examples_heading,
    example_spanish,
    example_english,
    notes_heading,
    note_counter,
    navigation_caption,
    section_heading,
    level_chip_name,
    level_chip_count,
    category_choice,
    export_button,
    export_status,
    practice_counts,
    practice_prompt,
    practice_caption,
    practice_done_title,
    practice_done_detail,
    practice_chart_label,
    save_bar_text,
    closing_title,
    closing_detail,
    closing_path,
};

} // namespace text_styles
} // namespace dravelo
