/*
 * Reads the header lines at the top of a plain-text export and says where the rows begin.
 * read_directives walks the text line by line, tolerating CRLF endings and skipping blank lines.
 * Each other line must parse through directive(), or the scan stops there. obey() then applies the
 * keys it knows to one RowDirectives. After every line consumed, rows_start and rows_first_line
 * move past it, so they end at the first line that is not a directive, or at the text's end.
 */
#include "phrases/row_directives.h"

#include <string>

#include "text/unicode.h"

namespace dravelo {
namespace {

// Some exports name keys of more than one word ("#deck column:2").
bool is_key_character(char c) {
    // Any other character, such as '!' or '.', makes the line not a directive, so a comment line
    // like "#note!" ends the header.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_' || c == '-';
}

std::string ascii_lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

struct Directive {
    std::string key;        // lower case
    std::string_view value; // trimmed
};

std::optional<Directive> directive(std::string_view line) {
    if (!line.starts_with('#'))
        return std::nullopt;
    const std::size_t colon = line.find(':');
    // A colon straight after '#' leaves an empty key, so "#:tab" is no directive.
    if (colon == std::string_view::npos || colon == 1)
        return std::nullopt;
    const std::string_view key = line.substr(1, colon - 1);
    for (char c : key)
        if (!is_key_character(c))
            return std::nullopt;
    // The key is trimmed and lower-cased here. The value is left as written, and obey trims it.
    return Directive{ascii_lower(trim(key)), line.substr(colon + 1)};
}

void obey(const Directive& directive, RowDirectives& directives) {
    const std::string value = ascii_lower(trim(directive.value));
    if (directive.key == "separator") {
        // A lone tab is matched on the untrimmed value, a name or comma on the trimmed,
        // lower-cased one. Any other value leaves the separator unset.
        if (value == "tab" || directive.value == "\t")
            directives.separator = '\t';
        else if (value == "comma" || value == ",")
            directives.separator = ',';
    } else if (directive.key == "html") {
        if (value == "true")
            directives.html = true;
        else if (value == "false")
            directives.html = false;
    } else if (directive.key == "columns") {
        // The view points into the text given to read_directives, so that text must outlive the
        // result.
        directives.columns = directive.value;
    }
}

} // namespace

RowDirectives read_directives(std::string_view text) {
    RowDirectives directives;
    std::size_t at = 0;
    std::size_t line_number = 1;
    while (at < text.size()) {
        const std::size_t newline = text.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        std::string_view line = text.substr(at, end - at);
        // Drops the CR of a CRLF ending before the line is judged.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!trim(line).empty()) {
            const std::optional<Directive> found = directive(line);
            // The first non-blank line that is not a directive ends the scan before rows_start
            // moves, so the rows begin at that line.
            if (!found)
                break;
            obey(*found, directives);
        }
        at = newline == std::string_view::npos ? text.size() : newline + 1;
        ++line_number;
        directives.rows_start = at;
        directives.rows_first_line = line_number;
    }
    return directives;
}

} // namespace dravelo
