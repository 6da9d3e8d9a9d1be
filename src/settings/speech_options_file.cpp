// The listening options in their file.
#include "settings/speech_options_file.h"

#include "files/data_record.h"
#include "settings/flag_record.h"

namespace dravelo {

// Flags come back in the order of the names list, so index 0 is slow_speech and index 1 is
// read_aloud, matching the struct's field order.
std::optional<SpeechOptions> parse_speech_options(std::string_view text) {
    const auto flags = parse_flags(text, {"slow_speech", "read_aloud"});
    if (!flags)
        return std::nullopt;
    return SpeechOptions{(*flags)[0], (*flags)[1]};
}

// Same names as the parser asks for, so the text written here reads back through
// parse_speech_options to equal options.
std::string format_speech_options(const SpeechOptions& options) {
    return format_flags({{"slow_speech", options.slow_speech}, {"read_aloud", options.read_aloud}});
}

SpeechOptions read_speech_options(DataFile& file) {
    return read_record(file, parse_speech_options);
}

} // namespace dravelo
