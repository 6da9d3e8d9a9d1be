// Builds the JSON tree through the SAX interface of nlohmann::json, whose parser
// is iterative and rejects trailing text in strict mode.
#include "json/json_tree.h"

#include <algorithm>

#include "json/json_events.h"

namespace dravelo {
namespace {

// Returns a node with only its kind set; every other field keeps the default of JsonNode, so each
// caller fills in just the field that kind uses.
JsonNode node_of(JsonKind kind) {
    JsonNode node;
    node.kind = kind;
    return node;
}

// Turns the parser's events into a JsonNode tree. Scalars and finished containers all pass through
// add, which does one of three things: it makes the value the result when no container is open,
// hands it to the taker when it is an element of the streamed array, or else appends it to the
// innermost open container.
class TreeBuilder final : public JsonEventReader {
  public:
    // Set when a value is added with no container open, that is, when the root value is complete;
    // parse_with reads it only after a parse that succeeded.
    std::optional<JsonNode> result;

    TreeBuilder() = default;
    // Keeps the address of `take` and a view of the member name, so both must outlive the builder,
    // as they do within parse_json_streaming.
    TreeBuilder(std::string_view streamed_member, const ElementTaker& take)
        : streamed_member_(streamed_member), take_(&take) {}

    bool null() override { return add(JsonNode{}); }
    bool boolean(bool value) override {
        JsonNode node = node_of(JsonKind::boolean);
        node.boolean = value;
        return add(std::move(node));
    }
    bool number_integer(number_integer_t value) override {
        JsonNode node = node_of(JsonKind::integer);
        // -5 gives negative true and magnitude 5; the most negative int64 gives magnitude 2^63.
        node.negative = value < 0;
        // Negating in unsigned arithmetic also covers the most negative value.
        node.magnitude = node.negative ? 0 - static_cast<std::uint64_t>(value)
                                       : static_cast<std::uint64_t>(value);
        return add(std::move(node));
    }
    bool number_unsigned(number_unsigned_t value) override {
        JsonNode node = node_of(JsonKind::integer);
        node.magnitude = value;
        return add(std::move(node));
    }
    // Keeps the digits as written and drops the parsed double, so 1.50 stays "1.50".
    bool number_float(number_float_t, const string_t& written) override {
        JsonNode node = node_of(JsonKind::number);
        node.text = written;
        return add(std::move(node));
    }
    bool string(string_t& value) override {
        JsonNode node = node_of(JsonKind::string);
        node.text = std::move(value);
        return add(std::move(node));
    }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return open(JsonKind::object); }
    // The key is stored before its value arrives through add, which keeps an object's keys and
    // items parallel; a repeated key is stored twice, for keys_unique or record_fields to judge.
    bool key(string_t& name) override {
        open_.back().keys.push_back(std::move(name));
        return true;
    }
    // Both end events close the innermost container; the parser pairs them with their starts, so
    // the kind is not checked.
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonKind::array); }
    bool end_array() override { return close(); }

    // Returning false makes sax_parse fail, so any syntax error yields no tree.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    std::vector<JsonNode> open_; // containers being filled, innermost last
    // Completed values, containers included; brought back to values_before_element_ after each
    // streamed element.
    std::size_t values_ = 0;
    std::string_view streamed_member_;
    const ElementTaker* take_ = nullptr;
    std::size_t values_before_element_ = 0; // values_ when the element being read began

    // With 128 containers open, a 129th is refused. When the container just pushed is the streamed
    // array itself, the current count is recorded as the base each of its elements starts from.
    bool open(JsonKind kind) {
        if (open_.size() >= max_json_depth)
            return false;
        open_.push_back(node_of(kind));
        if (in_streamed_array())
            values_before_element_ = values_;
        return true;
    }
    // Pops before adding, so add sees the parent as innermost. The streamed array closes with only
    // the root open, so it is added to the root as an empty array.
    bool close() {
        JsonNode done = std::move(open_.back());
        open_.pop_back();
        return add(std::move(done));
    }
    // The limit is checked before the value is placed, so one element that alone exceeds it stops
    // the parse. Example: with 3 values counted when the streamed array opens, an element object
    // of four strings brings the count to 8 as it closes, and it drops back to 3 before the taker
    // is called.
    bool add(JsonNode node) {
        if (++values_ > max_json_values)
            return false;
        if (open_.empty())
            result = std::move(node);
        else if (in_streamed_array()) {
            // Handed over, the element takes no room in the tree: only the values of
            // one element at a time count against the limit.
            values_ = values_before_element_;
            return (*take_)(node);
        } else
            open_.back().items.push_back(std::move(node));
        return true;
    }
    // Whether the innermost open container is the root object's streamed member.
    bool in_streamed_array() const {
        return take_ != nullptr && open_.size() == 2 && open_[0].kind == JsonKind::object &&
               open_[1].kind == JsonKind::array && open_[0].keys.back() == streamed_member_;
    }
};

// On failure any partial result is dropped.
std::optional<JsonNode> parse_with(TreeBuilder& builder, std::string_view text) {
    if (!parse_json_events(text, builder))
        return std::nullopt;
    return std::move(builder.result);
}

} // namespace

std::optional<JsonNode> parse_json(std::string_view text) {
    TreeBuilder builder;
    return parse_with(builder, text);
}

// Elements handed to `take` before a later error, or before `take` returns false, stay handed over
// even though the call then returns nothing.
std::optional<JsonNode> parse_json_streaming(std::string_view text,
                                             std::string_view streamed_member,
                                             const ElementTaker& take) {
    TreeBuilder builder(streamed_member, take);
    return parse_with(builder, text);
}

// Example: names {a, b} on {"b": 1, "a": 2, "c": 3} give pointers to 2, then 1. The pointers point
// into `node` and hold only while it is unchanged. In the array form the items are only counted,
// not inspected.
std::optional<std::vector<const JsonNode*>>
record_fields(const JsonNode& node, std::initializer_list<std::string_view> names) {
    std::vector<const JsonNode*> fields;
    if (node.kind == JsonKind::array) {
        if (node.items.size() != names.size())
            return std::nullopt;
        for (const JsonNode& item : node.items)
            fields.push_back(&item);
        return fields;
    }
    if (node.kind != JsonKind::object)
        return std::nullopt;
    for (std::string_view name : names) {
        const JsonNode* found = nullptr;
        // Every key is scanned for each name, so a second copy of a declared name is found
        // wherever it sits.
        for (std::size_t i = 0; i < node.keys.size(); ++i) {
            if (node.keys[i] != name)
                continue;
            if (found != nullptr)
                return std::nullopt; // the same declared key twice
            found = &node.items[i];
        }
        if (found == nullptr)
            return std::nullopt;
        fields.push_back(found);
    }
    return fields;
}

// `exempt` is matched by address and frees only that object's own keys; objects nested inside it
// are still checked. The recursion runs through the items of arrays and objects alike.
bool keys_unique(const JsonNode& node, const JsonNode* exempt) {
    if (node.kind == JsonKind::object && &node != exempt && node.keys.size() > 1) {
        // Sorted, so that a hostile object of many keys costs n log n, not n².
        std::vector<std::string_view> keys(node.keys.begin(), node.keys.end());
        std::sort(keys.begin(), keys.end());
        if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
            return false;
    }
    return std::all_of(node.items.begin(), node.items.end(),
                       [exempt](const JsonNode& item) { return keys_unique(item, exempt); });
}

} // namespace dravelo
