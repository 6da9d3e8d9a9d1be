// The parser's own strict mode, and a byte-order mark refused as well.
#include "json/json_events.h"

namespace dravelo {

bool parse_json_events(std::string_view text, JsonEventReader& reader) {
    // The parser would skip a byte-order mark, but it is not JSON.
    if (text.starts_with("\xEF\xBB\xBF"))
        return false;
    return nlohmann::json::sax_parse(text.begin(), text.end(), &reader,
                                     nlohmann::json::input_format_t::json, /*strict=*/true);
}

} // namespace dravelo
