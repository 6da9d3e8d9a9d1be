// The texts of rows imported and of the learner's phrases exported, in both languages:
// the preview of rows to add, the reason each refused line gives, the side panel's
// messages under its buttons.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "labels/ui_language.h"
#include "phrases/phrase_rows.h"

namespace dravelo {

// Why a text is refused whole, before any of its rows is read.
enum class WholeTextRefusal { not_text, too_large, unreadable };

struct ImportLabels {
    std::string_view title;               // of the preview
    std::string_view from_clipboard;      // where the rows came from
    std::string_view from_file;           // "{}": the file's name
    std::string_view adds_one, adds_many; // "{}": how many phrases will be added
    std::string_view adds_none;
    std::string_view refused_one, refused_many; // "{}": how many lines are refused
    std::string_view add_one, add_many;         // the add button; "{}": the count
    std::string_view cancel_button;
    std::string_view keys_hint;
    std::string_view line; // "{}": a refused line's number, before its reason
    std::string_view not_text, too_large, unreadable;
    std::string_view clipboard_empty;
    // The export of the learner's phrases, under its button.
    std::string_view exported_one, exported_many; // "{}" the count, then "{}" the path
    std::string_view export_failed, nothing_to_export;
};

ImportLabels import_labels_for(UILanguage language);

// The first "{}" in `text` replaced by `value`.
std::string fill_in(std::string_view text, std::string_view value);

// The singular text for one, else the plural, with the count filled in.
std::string counted(std::size_t count, std::string_view one, std::string_view many);

// Why a line was refused: a reason of the row reader, or none when the Spanish text is
// among the phrases already; `column` is 1-based.
std::string line_reason(UILanguage language, std::optional<RowRefusal> reason, std::size_t column);

// "Line 12: …" in the interface's language.
std::string refused_line_text(UILanguage language, std::size_t line,
                              std::optional<RowRefusal> reason, std::size_t column);

std::string whole_text_refusal_text(UILanguage language, WholeTextRefusal refusal);

} // namespace dravelo
