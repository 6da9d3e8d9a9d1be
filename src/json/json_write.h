// Writing JSON strings with standard escaping and UTF-8 left as it is.
#pragma once

#include <string>
#include <string_view>

namespace dravelo {

// Appends `text` as a quoted JSON string: quotation mark, backslash and control
// characters escaped, every other character written unchanged.
void append_json_string(std::string& out, std::string_view text);

} // namespace dravelo
