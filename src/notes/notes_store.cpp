// Reading, changing and saving the notes.
#include "notes/notes_store.h"

#include "files/data_record.h"
#include "text/unicode.h"
#include "json/json_tree.h"
#include "json/json_write.h"

namespace dravelo {

std::optional<Notes> parse_notes(std::string_view text) {
    const auto root = parse_json(text);
    if (!root)
        return std::nullopt;
    const auto fields = record_fields(*root, {"notes"});
    if (!fields || (*fields)[0]->kind != JsonKind::object)
        return std::nullopt;
    const JsonNode& members = *(*fields)[0];
    // A key written twice leaves unclear what was meant, except among the notes
    // themselves, where the later one wins.
    if (!keys_unique(*root, &members))
        return std::nullopt;
    Notes notes;
    for (std::size_t i = 0; i < members.items.size(); ++i) {
        if (members.items[i].kind != JsonKind::string)
            return std::nullopt;
        notes.insert_or_assign(members.keys[i], members.items[i].text); // a later repeat wins
    }
    return notes;
}

Notes read_notes(DataFile& file) {
    return read_record(file, parse_notes);
}

std::string format_notes(const Notes& notes) {
    if (notes.empty())
        return "{\n  \"notes\": {}\n}";
    // Sized once: growing a text of hundreds of kilobytes step by step copies it over and over.
    std::size_t size = 32;
    for (const auto& [key, note] : notes)
        size += key.size() + note.size() + 16;
    std::string out;
    out.reserve(size + size / 8); // room for escapes
    out += "{\n  \"notes\": {";
    bool first = true;
    for (const auto& [key, note] : notes) {
        out += first ? "\n    " : ",\n    ";
        first = false;
        append_json_string(out, key);
        out += ": ";
        append_json_string(out, note);
    }
    out += "\n  }\n}";
    return out;
}

WriteResult save_notes(const Notes& notes, DataFile& file) {
    return replace_data_file(file, format_notes(notes));
}

void change_note(Notes& notes, std::string_view key, std::string_view text) {
    if (trim(text).empty()) {
        if (const auto found = notes.find(key); found != notes.end())
            notes.erase(found);
    } else {
        notes.insert_or_assign(std::string(key), std::string(text));
    }
}

} // namespace dravelo
