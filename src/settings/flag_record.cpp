// A file wrong anywhere gives the defaults as one set, like settings.json.
#include "settings/flag_record.h"

#include "json/json_tree.h"

namespace dravelo {

// All or nothing: bad JSON, a repeated key, a name that cannot be matched or a single non-boolean
// value gives no flags at all, never some of them.
std::optional<std::vector<bool>> parse_flags(std::string_view text,
                                             std::initializer_list<std::string_view> names) {
    const auto root = parse_json(text);
    if (!root || !keys_unique(*root))
        return std::nullopt;
    const auto fields = record_fields(*root, names);
    if (!fields)
        return std::nullopt;
    std::vector<bool> flags;
    for (const JsonNode* field : *fields) {
        // A value such as 1 or "true" in quotes is not a flag, and it rejects the whole file
        // instead of falling back for that one name.
        if (field->kind != JsonKind::boolean)
            return std::nullopt;
        flags.push_back(field->boolean);
    }
    return flags;
}

// {{"a", true}} gives "{\n  \"a\": true\n}"; an empty list gives "{\n}".
std::string format_flags(std::initializer_list<std::pair<const char*, bool>> flags) {
    std::string out = "{";
    for (const auto& [name, value] : flags) {
        // A size of 1 means only the "{" has been written, so this entry is the first and takes no
        // comma.
        out += out.size() == 1 ? "\n  \"" : ",\n  \"";
        out += name;
        out += value ? "\": true" : "\": false";
    }
    return out + "\n}";
}

} // namespace dravelo
