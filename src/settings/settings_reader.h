// Reading settings.json strictly: the whole file, or the defaults as one set.
#pragma once

#include <optional>
#include <string_view>

#include "files/file_io.h"
#include "settings/settings.h"

namespace dravelo {

// The settings in `text`; nothing when any value is missing, repeated or of the wrong form.
std::optional<Settings> parse_settings(std::string_view text);

// The settings stored in `file`, or the defaults. A file that exists but cannot be
// used is marked to be set aside before it is first replaced.
Settings read_settings(DataFile& file);

// The interval as the program uses it: limited to 5..60 seconds.
float limit_interval(float seconds);

} // namespace dravelo
