// Strict JSON reading into a small tree that keeps repeated keys, so each reader
// can apply its own rules for them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravelo {

enum class JsonKind { null, boolean, integer, number, string, array, object };

struct JsonNode {
    JsonKind kind = JsonKind::null;
    bool boolean = false;
    bool negative = false;         // integer: its sign
    std::uint64_t magnitude = 0;   // integer: its absolute value
    std::string text;              // string: its value; number: the digits as written
    std::vector<JsonNode> items;   // array elements, or object member values
    std::vector<std::string> keys; // object member names, parallel to `items`
};

// Deeper documents are rejected rather than risk the stack on hostile input.
inline constexpr std::size_t max_json_depth = 128;
// So are documents of more values than any file of ours holds (the catalog has
// about 7,000), which would otherwise take about 100 bytes of memory per value.
inline constexpr std::size_t max_json_values = 1'000'000;

// Parses one JSON value with nothing but white space around it; nothing on any
// error, including a number beyond the range of a double.
std::optional<JsonNode> parse_json(std::string_view text);

// Takes one element of a streamed array; false stops the parse.
using ElementTaker = std::function<bool(const JsonNode& element)>;

// As parse_json, but each element of the array that is the root object's member
// `streamed_member` goes to `take` as soon as it is read instead of into the tree,
// where that member stays an empty array: a document may then hold any number of
// them, the value limit applying to the rest of the tree and to each element alone.
std::optional<JsonNode> parse_json_streaming(std::string_view text,
                                             std::string_view streamed_member,
                                             const ElementTaker& take);

// The values of a record's declared fields, in the order of `names`. The record is
// either an object holding every name exactly once (other keys are ignored) or an
// array holding exactly one value per name, in that order. Nothing otherwise.
std::optional<std::vector<const JsonNode*>>
record_fields(const JsonNode& node, std::initializer_list<std::string_view> names);

// Whether no object in `node`, itself included, holds the same key twice. The keys
// of `exempt` alone may repeat, for a reader whose rule lets a later member win.
bool keys_unique(const JsonNode& node, const JsonNode* exempt = nullptr);

} // namespace dravelo
