// packs.json: read as strictly as settings.json.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/file_io.h"
#include "settings/pack_options.h"

namespace dravelo {

// The options in `text`; nothing when a value is missing, repeated or not a flag.
std::optional<PackOptions> parse_pack_options(std::string_view text);

// The file's canonical text: two-space indent, no newline at the end.
std::string format_pack_options(const PackOptions& options);

// The options stored in `file`, or the defaults. A file that exists but cannot be
// used is marked to be set aside before it is first replaced.
PackOptions read_pack_options(DataFile& file);

} // namespace dravelo
