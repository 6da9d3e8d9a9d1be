// Looking up a value in the X server's resource string, the text xrdb loads into it.
#pragma once

#include <optional>
#include <string_view>

namespace dravelo {

// The value of the resource `name` in `resources` (lines of "name: value"), without the
// blanks around it; the last line wins when the name comes twice, as when xrdb merges.
// Only fully named entries are found: a pattern such as "*dpi" names no single resource.
std::optional<std::string_view> resource_value(std::string_view resources, std::string_view name);

} // namespace dravelo
