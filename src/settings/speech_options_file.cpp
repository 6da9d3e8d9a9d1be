// A file wrong anywhere gives the defaults as one set, like settings.json.
#include "settings/speech_options_file.h"

#include "text/unicode.h"
#include "files/data_record.h"
#include "json/json_tree.h"

namespace dravelo {

std::optional<SpeechOptions> parse_speech_options(std::string_view text) {
    const auto root = parse_json(text);
    if (!root || !keys_unique(*root))
        return std::nullopt;
    const auto fields = record_fields(*root, {"slow_speech", "read_aloud"});
    if (!fields)
        return std::nullopt;
    const JsonNode& slow = *(*fields)[0];
    const JsonNode& read_aloud = *(*fields)[1];
    if (slow.kind != JsonKind::boolean || read_aloud.kind != JsonKind::boolean)
        return std::nullopt;
    return SpeechOptions{slow.boolean, read_aloud.boolean};
}

std::string format_speech_options(const SpeechOptions& options) {
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    return std::string("{\n  \"slow_speech\": ") + flag(options.slow_speech) +
           ",\n  \"read_aloud\": " + flag(options.read_aloud) + "\n}";
}

SpeechOptions read_speech_options(DataFile& file) {
    return read_record(file, parse_speech_options);
}

} // namespace dravelo
