// Phrases as rows of text, tab- or comma-separated, as a spreadsheet copies them or
// other flash-card programs export them: read with the reason for every row left out,
// and written so that they read back the same.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/expression.h"

namespace dravelo {

// Far above 50,000 phrases with their examples, about 10 MiB.
inline constexpr std::size_t max_phrase_rows_bytes = std::size_t{64} << 20;
inline constexpr std::size_t max_phrase_field_characters = 2000;

// Why a whole text is refused; none of it is read then.
enum class TextRefusal {
    none,
    not_text,  // it holds NUL bytes
    too_large, // over max_phrase_rows_bytes
};

// Why one row is left out.
enum class RowRefusal {
    empty_spanish,
    empty_english,
    field_too_long, // over max_phrase_field_characters
    control_character,
    invalid_utf8,
    unknown_level, // not A1, A2, B1 or B2
    too_many_columns,
    unclosed_quote,   // the row ends with the quote's line; the next line is read as a row
    repeated_spanish, // the same Spanish text as a row before it
};

struct RefusedRow {
    std::size_t line = 0; // 1-based line the row starts on
    RowRefusal reason = RowRefusal::empty_spanish;
    std::size_t column = 0; // 1-based column of the field at fault

    friend bool operator==(const RefusedRow&, const RefusedRow&) = default;
};

struct PhraseRows {
    TextRefusal refusal = TextRefusal::none;
    std::vector<Expression> phrases; // in the order of the text
    std::vector<std::size_t> lines;  // the 1-based line each phrase starts on
    std::vector<RefusedRow> refused; // in the order of the text
};

// Reads UTF-8 text, with or without a byte-order mark. Columns: Spanish, English, then
// optionally level (A1 when empty), category (default_phrase_category when empty), respelling, and
// two examples of a Spanish and an English sentence each; a header row of known names in English or
// Spanish orders them otherwise. Fields are trimmed; blank lines are passed over. The separator is
// the one "#separator:" names, else a tab when the first row has one, else a comma.
PhraseRows read_phrase_rows(std::string_view text);

// Tab-separated rows under a header of English names, a field quoted when it holds a
// tab, a quote or a line break: phrases read by `read_phrase_rows` read back the same.
std::string format_phrase_rows(const std::vector<Expression>& phrases);

} // namespace dravelo
