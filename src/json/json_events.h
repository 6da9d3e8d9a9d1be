// Strict JSON parsing for readers that follow the parser's events themselves.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace dravelo {

using JsonEventReader = nlohmann::json_sax<nlohmann::json>;

// Hands the events of `text`, one JSON value with nothing but white space around it,
// to `reader`. False on any error, on a byte-order mark, or when the reader stops.
bool parse_json_events(std::string_view text, JsonEventReader& reader);

} // namespace dravelo
