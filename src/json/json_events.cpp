// The parser's own strict mode, and a byte-order mark refused as well.
#include "json/json_events.h"

namespace dravelo {

bool parse_json_events(std::string_view text, JsonEventReader& reader) {
    // The parser would skip a byte-order mark, but it is not JSON.
    if (text.starts_with("\xEF\xBB\xBF"))
        return false;
    // The parser takes a NUL byte for the end of its input, so a document followed by
    // a NUL and anything at all would pass. No JSON text holds one, not even in a
    // string, where control characters must be escaped.
    if (text.find('\0') != std::string_view::npos)
        return false;
    return nlohmann::json::sax_parse(text.begin(), text.end(), &reader,
                                     nlohmann::json::input_format_t::json, /*strict=*/true);
}

} // namespace dravelo
