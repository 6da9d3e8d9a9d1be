// A file of named on/off options: every name required, each a JSON true or false,
// read as strictly as settings.json.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dravelo {

// The flags of `names` in that order; nothing when one is missing, repeated or not a flag.
std::optional<std::vector<bool>> parse_flags(std::string_view text,
                                             std::initializer_list<std::string_view> names);

// The canonical text: one flag a line, two-space indent, no newline at the end.
std::string format_flags(std::initializer_list<std::pair<const char*, bool>> flags);

} // namespace dravelo
