/*
 * Turns delimited text into phrases and back again. read_phrase_rows refuses the whole text when
 * it is too large or holds a NUL, drops a UTF-8 byte-order mark, reads the leading directives,
 * then picks a separator and a ColumnMap. It then walks the rows with read_row: blank rows are
 * passed over, the first other row may replace the map as a header, and every other row goes
 * through read_phrase and the repeated-Spanish check into either the phrases, with their lines, or
 * the refused rows. format_phrase_rows writes column_title names and tab-separated rows in
 * usual_column_order.
 */
#include "phrases/phrase_rows.h"

#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

#include "phrases/delimited_rows.h"
#include "phrases/html_text.h"
#include "phrases/phrase_columns.h"
#include "phrases/phrases_file.h"
#include "phrases/row_directives.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

constexpr std::size_t column_count = usual_column_order.size();

enum class Language { spanish, english };

std::size_t index_of(PhraseColumn column) {
    return static_cast<std::size_t>(column);
}

// A tab in the first line that is not blank; a comma otherwise.
char guess_separator(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t newline = text.find('\n', at);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        const std::string_view line = text.substr(at, end - at);
        if (!trim(line).empty())
            return line.find('\t') == std::string_view::npos ? ',' : '\t';
        at = end + 1;
    }
    return ',';
}

// Splits at every separator with no quoting, and always pushes the part after the last one:
// "a\tb\t" gives "a", "b" and "", and an empty text gives one empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos)
            return parts;
        at = end + 1;
    }
}

// These views point into row.fields, so they hold only until the next read_row refills the row.
std::vector<std::string_view> field_views(const DelimitedRow& row) {
    return {row.fields.begin(), row.fields.end()};
}

bool is_blank(const DelimitedRow& row) {
    // A row with an unclosed quote is never blank, so it is refused rather than passed over.
    if (row.unclosed_quote_field != 0)
        return false;
    for (const std::string& field : row.fields)
        if (!trim(field).empty())
            return false;
    return true;
}

// C0 controls but tab and line feed, DEL and C1 controls, in valid UTF-8.
bool has_control_character(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // A carriage return is refused like the other C0 controls; only tab and line feed pass.
        if ((byte < 0x20 && byte != '\t' && byte != '\n') || byte == 0x7F)
            return true;
        // In valid UTF-8, a 0xC2 lead followed by 0x80–0x9F encodes U+0080–U+009F, the C1
        // controls; read_phrase checks UTF-8 validity before calling this.
        if (byte == 0xC2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xA0)
            return true;
    }
    return false;
}

std::optional<Level> level_written(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return level_from_name(upper);
}

// How the columns of the text map to the parts of a phrase.
struct ColumnMap {
    std::vector<PhraseColumn> order;                // a part for each column of the text
    std::array<std::size_t, column_count> column{}; // 1-based column of each part; 0 when none

    // Parts the columns don't name keep 0: the order spanish, english, level gives 1, 2 and 3 at
    // those parts' indexes.
    explicit ColumnMap(std::vector<PhraseColumn> columns) : order(std::move(columns)) {
        for (std::size_t i = 0; i < order.size(); ++i)
            column[index_of(order[i])] = i + 1;
    }
};

struct RowReading {
    std::optional<Expression> phrase;
    RefusedRow refused;
};

RowReading refuse(const DelimitedRow& row, RowRefusal reason, std::size_t column) {
    return {std::nullopt, {row.line, reason, column}};
}

// A field's text, trimmed, for the row's checks: a view into the field, or into
// `reduced` for HTML.
std::string_view field_text(const std::string& field, bool html, std::string& reduced) {
    if (!html)
        return trim(field);
    // The returned view lives only as long as this string, so each field gets its own slot in the
    // caller's vector; html_to_text already trims, so this text is not trimmed again.
    reduced = html_to_text(field);
    return reduced;
}

// With the limit of 2000, a field of 2400 bytes made of 1200 two-byte letters is counted and
// passes; a field of 1900 bytes is never counted.
bool too_long(std::string_view text) {
    // Fewer bytes than the limit are fewer characters.
    return text.size() > max_phrase_field_characters &&
           count_code_points(text) > max_phrase_field_characters;
}

// Checks each field from left to right, testing valid UTF-8, then control characters, then length,
// then position, and stops at the first fault, so the refused column is the leftmost bad field.
// Fields past the map must be empty; missing fields leave their parts empty.
RowReading read_phrase(const DelimitedRow& row, const ColumnMap& map, bool html,
                       std::vector<std::string>& reduced) {
    if (row.unclosed_quote_field != 0)
        return refuse(row, RowRefusal::unclosed_quote, row.unclosed_quote_field);
    std::array<std::string_view, column_count> parts;
    // The vector is sized before any view into it is taken, so no resize during the loop moves a
    // string that a view points into.
    reduced.resize(row.fields.size());
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        const std::string& field = row.fields[i];
        const std::size_t column = i + 1;
        if (!is_valid_utf8(field))
            return refuse(row, RowRefusal::invalid_utf8, column);
        const std::string_view text = field_text(field, html, reduced[i]);
        if (has_control_character(text))
            return refuse(row, RowRefusal::control_character, column);
        if (too_long(text))
            return refuse(row, RowRefusal::field_too_long, column);
        if (i < map.order.size())
            parts[index_of(map.order[i])] = text;
        else if (!text.empty())
            return refuse(row, RowRefusal::too_many_columns, column);
    }
    const auto part = [&](PhraseColumn column) { return parts[index_of(column)]; };
    // Spanish and English are always in the map, from the header check or from the usual order, so
    // the column refused here is never 0.
    if (part(PhraseColumn::spanish).empty())
        return refuse(row, RowRefusal::empty_spanish, map.column[index_of(PhraseColumn::spanish)]);
    if (part(PhraseColumn::english).empty())
        return refuse(row, RowRefusal::empty_english, map.column[index_of(PhraseColumn::english)]);
    Expression phrase;
    if (!part(PhraseColumn::level).empty()) {
        const std::optional<Level> level = level_written(part(PhraseColumn::level));
        if (!level)
            return refuse(row, RowRefusal::unknown_level,
                          map.column[index_of(PhraseColumn::level)]);
        phrase.level = *level;
    }
    phrase.spanish = part(PhraseColumn::spanish);
    phrase.english = part(PhraseColumn::english);
    phrase.category = part(PhraseColumn::category);
    if (phrase.category.empty())
        phrase.category = default_phrase_category;
    phrase.transcription = part(PhraseColumn::respelling);
    // Half an example is kept: a sentence without its translation still shows a use.
    const std::pair<PhraseColumn, PhraseColumn> examples[] = {
        {PhraseColumn::example_1_spanish, PhraseColumn::example_1_english},
        {PhraseColumn::example_2_spanish, PhraseColumn::example_2_english},
    };
    // An example whose halves are both empty is not kept, so a lone example 2 becomes examples[0]
    // and is written under Example 1.
    for (const auto& [spanish, english] : examples)
        if (!part(spanish).empty() || !part(english).empty())
            phrase.examples.push_back({std::string(part(spanish)), std::string(part(english))});
    return {std::move(phrase), {}};
}

std::string_view example_text(const Expression& phrase, std::size_t example, Language language) {
    if (example >= phrase.examples.size())
        return {};
    const Example& sentences = phrase.examples[example];
    return language == Language::spanish ? sentences.spanish : sentences.english;
}

std::string_view text_of(const Expression& phrase, PhraseColumn column) {
    switch (column) {
    case PhraseColumn::spanish: return phrase.spanish;
    case PhraseColumn::english: return phrase.english;
    case PhraseColumn::level: return level_name(phrase.level);
    case PhraseColumn::category: return phrase.category;
    case PhraseColumn::respelling: return phrase.transcription;
    case PhraseColumn::example_1_spanish: return example_text(phrase, 0, Language::spanish);
    case PhraseColumn::example_1_english: return example_text(phrase, 0, Language::english);
    case PhraseColumn::example_2_spanish: return example_text(phrase, 1, Language::spanish);
    case PhraseColumn::example_2_english: return example_text(phrase, 1, Language::english);
    }
    return {};
}

bool needs_quotes(std::string_view field) {
    for (char c : field)
        if (c == '\t' || c == '"' || c == '\r' || c == '\n')
            return true;
    return false;
}

// Wraps the field in quotes and doubles each quote inside: say "hola" becomes "say ""hola""".
void write_field(std::string& out, std::string_view field) {
    if (!needs_quotes(field)) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

} // namespace

PhraseRows read_phrase_rows(std::string_view text) {
    PhraseRows result;
    // Both whole-text checks run before any parsing, so a refused text gives no phrases and no
    // refused rows.
    if (text.size() > max_phrase_rows_bytes) {
        result.refusal = TextRefusal::too_large;
        return result;
    }
    if (text.find('\0') != std::string_view::npos) {
        result.refusal = TextRefusal::not_text;
        return result;
    }
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    const RowDirectives directives = read_directives(text);
    const std::string_view rows_text = text.substr(directives.rows_start);
    // A separator named by a directive wins; otherwise the guess looks only at the text after the
    // directives.
    const char separator = directives.separator.value_or(guess_separator(rows_text));
    ColumnMap map({usual_column_order.begin(), usual_column_order.end()});
    // The directives' names are split without quoting and are used only when columns_named accepts
    // them; otherwise the usual order stands.
    if (const auto named = columns_named(split(directives.columns, separator)))
        map = ColumnMap(*named);

    RowCursor cursor = start_rows(rows_text, separator, directives.rows_first_line);
    DelimitedRow row;
    std::vector<std::string> reduced; // the HTML fields' text, kept from row to row
    bool first_row = true;
    std::unordered_set<std::string> spanish_seen;
    while (read_row(cursor, row)) {
        if (is_blank(row))
            continue;
        // std::exchange clears the flag on the first non-blank row, whatever that row holds, so
        // only that row can be a header; a valid header replaces even the directives' map, and an
        // invalid one is read as a phrase.
        if (std::exchange(first_row, false))
            if (const auto named = columns_named(field_views(row))) {
                map = ColumnMap(*named);
                continue;
            }
        RowReading reading = read_phrase(row, map, directives.html, reduced);
        // Only accepted phrases enter the set, compared exactly after trimming or HTML reduction,
        // so a refused row never blocks a later row with the same Spanish.
        if (reading.phrase && !spanish_seen.insert(reading.phrase->spanish).second)
            reading = refuse(row, RowRefusal::repeated_spanish,
                             map.column[index_of(PhraseColumn::spanish)]);
        if (!reading.phrase) {
            result.refused.push_back(reading.refused);
            continue;
        }
        result.phrases.push_back(std::move(*reading.phrase));
        result.lines.push_back(row.line);
    }
    return result;
}

std::string format_phrase_rows(const std::vector<Expression>& phrases) {
    std::string out;
    // A tab goes before every column but the first, in the header and in each row; every line,
    // including the last, ends with "\n", and an empty list gives the header alone.
    for (PhraseColumn column : usual_column_order) {
        if (column != usual_column_order.front())
            out += '\t';
        out += column_title(column);
    }
    out += '\n';
    for (const Expression& phrase : phrases) {
        for (PhraseColumn column : usual_column_order) {
            if (column != usual_column_order.front())
                out += '\t';
            write_field(out, text_of(phrase, column));
        }
        out += '\n';
    }
    return out;
}

} // namespace dravelo
