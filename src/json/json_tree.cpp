// Builds the JSON tree through the SAX interface of nlohmann::json, whose parser
// is iterative and rejects trailing text in strict mode.
#include "json/json_tree.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace dravelo {
namespace {

JsonNode node_of(JsonKind kind) {
    JsonNode node;
    node.kind = kind;
    return node;
}

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
  public:
    std::optional<JsonNode> result;

    bool null() override { return add(JsonNode{}); }
    bool boolean(bool value) override {
        JsonNode node = node_of(JsonKind::boolean);
        node.boolean = value;
        return add(std::move(node));
    }
    bool number_integer(number_integer_t value) override {
        JsonNode node = node_of(JsonKind::integer);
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
    bool key(string_t& name) override {
        open_.back().keys.push_back(std::move(name));
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(JsonKind::array); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

  private:
    std::vector<JsonNode> open_; // containers being filled, innermost last
    std::size_t values_ = 0;

    bool open(JsonKind kind) {
        if (open_.size() >= max_json_depth)
            return false;
        open_.push_back(node_of(kind));
        return true;
    }
    bool close() {
        JsonNode done = std::move(open_.back());
        open_.pop_back();
        return add(std::move(done));
    }
    bool add(JsonNode node) {
        if (++values_ > max_json_values)
            return false;
        if (open_.empty())
            result = std::move(node);
        else
            open_.back().items.push_back(std::move(node));
        return true;
    }
};

} // namespace

std::optional<JsonNode> parse_json(std::string_view text) {
    // The parser would skip a byte-order mark, but it is not JSON.
    if (text.starts_with("\xEF\xBB\xBF"))
        return std::nullopt;
    TreeBuilder builder;
    const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder,
                                              nlohmann::json::input_format_t::json,
                                              /*strict=*/true);
    if (!ok)
        return std::nullopt;
    return std::move(builder.result);
}

std::optional<std::vector<const JsonNode*>> record_fields(const JsonNode& node,
                                                          std::initializer_list<std::string_view> names) {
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
