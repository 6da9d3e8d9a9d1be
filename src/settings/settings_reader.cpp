// Reading is strict: a file wrong anywhere gives the defaults as one set, never a mix.
#include "settings/settings_reader.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "files/data_record.h"
#include "text/unicode.h"
#include "json/json_tree.h"

namespace dravelo {
namespace {

std::optional<bool> parse_flag(const JsonNode& node) {
    if (node.kind != JsonKind::boolean)
        return std::nullopt;
    return node.boolean;
}

std::optional<UILanguage> parse_language(const JsonNode& node) {
    if (node.kind != JsonKind::string)
        return std::nullopt;
    if (node.text == "Spanish")
        return UILanguage::Spanish;
    if (node.text == "English")
        return UILanguage::English;
    return std::nullopt;
}

std::optional<std::vector<Level>> parse_levels(const JsonNode& node) {
    if (node.kind != JsonKind::array)
        return std::nullopt;
    std::vector<Level> levels;
    for (const JsonNode& item : node.items) {
        const auto level =
            item.kind == JsonKind::string ? level_from_name(item.text) : std::nullopt;
        if (!level)
            return std::nullopt;
        levels.push_back(*level);
    }
    return levels;
}

// The nearest 32-bit float to a number written in JSON, which is also valid
// C syntax: strtof rounds correctly and gives infinity or zero out of range.
// The program never changes the C locale, so the decimal point is always ".".
float nearest_float(const std::string& written) {
    return std::strtof(written.c_str(), nullptr);
}

std::optional<float> parse_interval(const JsonNode& node) {
    if (node.kind == JsonKind::integer) {
        const auto magnitude = static_cast<float>(node.magnitude);
        return node.negative ? -magnitude : magnitude;
    }
    if (node.kind == JsonKind::number)
        return nearest_float(node.text);
    return std::nullopt;
}

std::optional<std::size_t> parse_index(const JsonNode& node) {
    if (node.kind != JsonKind::integer || (node.negative && node.magnitude != 0) ||
        node.magnitude > std::numeric_limits<std::size_t>::max())
        return std::nullopt;
    return static_cast<std::size_t>(node.magnitude);
}

} // namespace

std::optional<Settings> parse_settings(std::string_view text) {
    const auto root = parse_json(text);
    // A key written twice leaves unclear what was meant, even one that is not read.
    if (!root || !keys_unique(*root))
        return std::nullopt;
    const auto fields =
        record_fields(*root, {"ui_language", "show_transcription", "show_translation",
                              "active_levels", "auto_scroll", "auto_scroll_interval", "index"});
    if (!fields)
        return std::nullopt;
    const auto& f = *fields;
    const auto language = parse_language(*f[0]);
    const auto show_transcription = parse_flag(*f[1]);
    const auto show_translation = parse_flag(*f[2]);
    auto levels = parse_levels(*f[3]);
    const auto auto_scroll = parse_flag(*f[4]);
    const auto interval = parse_interval(*f[5]);
    const auto index = parse_index(*f[6]);
    if (!language || !show_transcription || !show_translation || !levels || !auto_scroll ||
        !interval || !index)
        return std::nullopt;
    return Settings{*language,
                    *show_transcription,
                    *show_translation,
                    std::move(*levels),
                    *auto_scroll,
                    *interval,
                    *index};
}

Settings read_settings(DataFile& file) {
    return read_record(file, parse_settings);
}

float limit_interval(float seconds) {
    return std::clamp(seconds, min_interval, max_interval);
}

} // namespace dravelo
