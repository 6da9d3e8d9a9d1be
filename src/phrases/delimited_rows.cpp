// Splitting delimited text into rows and fields in one pass, every byte read once,
// however the quotes fall.
#include "phrases/delimited_rows.h"

namespace dravelo {
namespace {

std::size_t quote_run_length(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && text[end] == '"')
        ++end;
    return end - at;
}

// Inside quotes a run of quotes is read in pairs, each one quote of the text, so the
// field ends at the first run of odd length: the one that opens it, less the opening
// quote, or a later one.
bool quoted_field_closes(const RowCursor& cursor, std::size_t opening_quote) {
    const std::size_t run = quote_run_length(cursor.text, opening_quote);
    if ((run - 1) % 2 == 1)
        return true;
    return cursor.last_odd_quote_run && *cursor.last_odd_quote_run >= opening_quote + run;
}

// White space that may stand before an opening quote, as people type "a, "b"".
bool is_blank_before_quote(char c, char separator) {
    return c == ' ' || (c == '\t' && separator != '\t');
}

bool at_line_end(std::string_view text, std::size_t at) {
    return text[at] == '\n' || (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n');
}

// Appends the text up to the next separator or line end; returns where it stopped.
std::size_t read_unquoted(std::string_view text, char separator, std::size_t at,
                          std::string& field) {
    const std::size_t start = at;
    while (at < text.size() && text[at] != separator && !at_line_end(text, at))
        ++at;
    field.append(text, start, at - start);
    return at;
}

// Appends the quoted text that starts after `at`'s opening quote, which is known to
// close; returns the byte after the closing quote.
std::size_t read_quoted(RowCursor& cursor, std::size_t at, std::string& field) {
    const std::string_view text = cursor.text;
    for (++at; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                at += 2;
                continue;
            }
            return at + 1;
        }
        if (at_line_end(text, at)) {
            field += '\n';
            at += c == '\r' ? 2 : 1;
            ++cursor.line;
            continue;
        }
        field += c;
        ++at;
    }
    return at;
}

} // namespace

RowCursor start_rows(std::string_view text, char separator, std::size_t first_line) {
    RowCursor cursor{text, separator, 0, first_line, std::nullopt};
    for (std::size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at)) {
        const std::size_t run = quote_run_length(text, at);
        if (run % 2 == 1)
            cursor.last_odd_quote_run = at;
        at += run;
    }
    return cursor;
}

bool read_row(RowCursor& cursor, DelimitedRow& row) {
    const std::string_view text = cursor.text;
    if (cursor.at >= text.size())
        return false;
    row.line = cursor.line;
    row.unclosed_quote_field = 0;
    std::size_t at = cursor.at;
    // The strings of the rows before are written over, so that a row costs no allocation.
    std::size_t count = 0;
    for (;; ++count) {
        if (count == row.fields.size())
            row.fields.emplace_back();
        std::string& field = row.fields[count];
        field.clear();
        std::size_t first = at;
        while (first < text.size() && is_blank_before_quote(text[first], cursor.separator))
            ++first;
        if (first < text.size() && text[first] == '"') {
            if (!quoted_field_closes(cursor, first)) {
                row.fields.resize(count);
                row.unclosed_quote_field = count + 1;
                const std::size_t line_end = text.find('\n', first);
                cursor.at = line_end == std::string_view::npos ? text.size() : line_end + 1;
                ++cursor.line;
                return true;
            }
            at = read_quoted(cursor, first, field);
        }
        at = read_unquoted(text, cursor.separator, at, field);
        if (at < text.size() && text[at] == cursor.separator) {
            ++at;
            continue;
        }
        if (at < text.size()) {
            at += text[at] == '\r' ? 2 : 1;
            ++cursor.line;
        }
        row.fields.resize(count + 1);
        cursor.at = at;
        return true;
    }
}

} // namespace dravelo
