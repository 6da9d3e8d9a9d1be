// Strict JSON parsing for readers that follow the parser's events themselves.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace dravelo {

using JsonEventReader = nlohmann::json_sax<nlohmann::json>;

// A reader of documents of objects, arrays and strings only: any other value, and any
// parse error, stops the parse. A reader that takes numbers overrides their events.
class TextEventReader : public JsonEventReader {
  public:
    bool null() override { return false; }
    bool boolean(bool) override { return false; }
    bool number_integer(number_integer_t) override { return false; }
    bool number_unsigned(number_unsigned_t) override { return false; }
    bool number_float(number_float_t, const string_t&) override { return false; }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }
};

// Hands the events of `text`, one JSON value with nothing but white space around it,
// to `reader`. False on any error, on a byte-order mark, or when the reader stops.
bool parse_json_events(std::string_view text, JsonEventReader& reader);

} // namespace dravelo
