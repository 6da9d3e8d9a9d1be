// Rows of delimited text, split into fields with double-quote quoting: a quoted
// field may hold the separator, line breaks and doubled quotes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelo {

// Where the next row starts; made by `start_rows`, moved on by `read_row`.
struct RowCursor {
    std::string_view text;
    char separator = ',';
    std::size_t at = 0;   // byte offset of the next row
    std::size_t line = 1; // its 1-based line
    // Start of the last run of an odd number of quotes: a quoted field can only end in
    // such a run, so one opened past it never ends.
    std::optional<std::size_t> last_odd_quote_run;
};

struct DelimitedRow {
    std::vector<std::string> fields; // unquoted, untrimmed
    std::size_t line = 0;            // 1-based line the row starts on
    // The 1-based field whose opening quote is never closed; 0 when none. The row then
    // ends with that field's line, and its fields are those before it.
    std::size_t unclosed_quote_field = 0;
};

// `text` from its first byte, whose line is `first_line`.
RowCursor start_rows(std::string_view text, char separator, std::size_t first_line = 1);

// Reads the next row into `row` (a blank line is a row of one empty field); false at
// the end of the text. Lines end with "\n" or "\r\n"; a line break inside a quoted
// field is kept as "\n". Text after a closing quote belongs to the field as written.
bool read_row(RowCursor& cursor, DelimitedRow& row);

} // namespace dravelo
