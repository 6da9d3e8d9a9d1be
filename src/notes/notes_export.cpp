// The Markdown export of the notes.
#include "notes/notes_export.h"

#include "files/file_io.h"
#include "notes/today.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

// Each line of the note gets "> " so the whole note stays one Markdown quote. A CRLF ending loses
// its \r, so "a\r\nb" gives "> a\n> b\n".
void append_quoted_note(std::string& out, std::string_view note) {
    for (;;) {
        const std::size_t line_end = note.find('\n');
        std::string_view line = note.substr(0, line_end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        out += "> ";
        out += line;
        out += '\n';
        if (line_end == std::string_view::npos)
            break;
        note.remove_prefix(line_end + 1);
    }
}

// Sections follow a fixed order: heading, level, category, transcription between slashes,
// translation, then examples only when there are any. The quoted note and a horizontal rule come
// last.
void append_entry(std::string& out, const Expression& expression, std::string_view note) {
    out += "## " + expression.spanish + "\n\n";
    out += "- **Level:** " + std::string(level_name(expression.level)) + "\n";
    out += "- **Category:** " + expression.category + "\n";
    out += "- **Transcription:** /" + expression.transcription + "/\n";
    out += "- **Translation:** " + expression.english + "\n";
    if (!expression.examples.empty()) {
        out += "\n**Examples:**\n\n";
        for (const Example& example : expression.examples)
            out += "- " + example.spanish + " \u2014 " + example.english + "\n";
    }
    out += "\n**Note:**\n\n";
    append_quoted_note(out, note);
    out += "\n---\n\n";
}

} // namespace

ExportDocument build_export_document(const std::vector<Expression>& catalog, const Notes& notes,
                                     std::string_view date) {
    ExportDocument document;
    document.text = "# Dravelo \u2014 Notes\n\n*Generated: " + std::string(date) + "*\n\n";
    // Walking the catalog rather than the map gives catalog order and leaves out notes whose key
    // matches no expression.
    for (const Expression& expression : catalog) {
        const auto found = notes.find(expression.spanish);
        if (found == notes.end())
            continue;
        // A note is trimmed before the blank check and before quoting, so leading and trailing
        // blank lines do not become empty quote lines.
        const std::string_view note = trim(found->second);
        if (note.empty())
            continue;
        append_entry(document.text, expression, note);
        ++document.exported_notes;
    }
    if (document.exported_notes == 0)
        document.text += "*No notes yet.*\n";
    return document;
}

std::string export_file_name(std::string_view date) {
    return "notes_export_" + std::string(date) + ".md";
}

std::optional<ExportResult> export_notes(const std::vector<Expression>& catalog, const Notes& notes,
                                         const std::optional<std::filesystem::path>& dir) {
    if (!dir)
        return std::nullopt;
    // The date is read once, so the file name and the date line inside the file agree.
    const std::string date = today_string();
    const std::filesystem::path path = *dir / export_file_name(date);
    const ExportDocument document = build_export_document(catalog, notes, date);
    // A failed write still reports the path and the count, with written set to false.
    return ExportResult{write_file_atomically(path, document.text).written(),
                        document.exported_notes, path};
}

} // namespace dravelo
