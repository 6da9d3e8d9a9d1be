// The phrase packs' options in their file.
#include "settings/pack_options_file.h"

#include "files/data_record.h"
#include "settings/flag_record.h"

namespace dravelo {

// The single flag comes back at index 0 because "a2_b2" is the only name asked for; any failure in
// parse_flags gives nothing.
std::optional<PackOptions> parse_pack_options(std::string_view text) {
    const auto flags = parse_flags(text, {"a2_b2"});
    if (!flags)
        return std::nullopt;
    return PackOptions{(*flags)[0]};
}

// The key must match the name parse_pack_options asks for, or the text written here would not read
// back.
std::string format_pack_options(const PackOptions& options) {
    return format_flags({{"a2_b2", options.a2_b2}});
}

PackOptions read_pack_options(DataFile& file) {
    return read_record(file, parse_pack_options);
}

} // namespace dravelo
