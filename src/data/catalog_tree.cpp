// The strict reading of a catalog document through the JSON tree.
#include "data/catalog_tree.h"

#include "json/json_tree.h"

namespace dravelo {
namespace {

// Only a JSON string yields text. Any other kind, such as a number or null, gives nothing, and the
// caller then rejects the whole entry.
std::optional<std::string> parse_text(const JsonNode& node) {
    if (node.kind != JsonKind::string)
        return std::nullopt;
    return node.text;
}

// Examples must be an array of arrays of strings: one inner array per example, holding its
// sentences. Empty arrays at either level are accepted. One wrong node anywhere gives nothing for
// all the examples.
std::optional<std::vector<std::vector<std::string>>> parse_examples(const JsonNode& node) {
    if (node.kind != JsonKind::array)
        return std::nullopt;
    std::vector<std::vector<std::string>> examples;
    for (const JsonNode& example : node.items) {
        if (example.kind != JsonKind::array)
            return std::nullopt;
        std::vector<std::string> sentences;
        for (const JsonNode& sentence : example.items) {
            auto text = parse_text(sentence);
            if (!text)
                return std::nullopt;
            sentences.push_back(std::move(*text));
        }
        examples.push_back(std::move(sentences));
    }
    return examples;
}

std::optional<ParsedEntry> parse_entry(const JsonNode& node) {
    // The loop below relies on the fields coming back in the order of the names passed, so that
    // index i here is the same field as `entry_text(entry, i)`.
    const auto fields =
        record_fields(node, {entry_field_names[0], entry_field_names[1], entry_field_names[2],
                             entry_field_names[3], entry_field_names[4], entry_field_names[5]});
    if (!fields)
        return std::nullopt;
    ParsedEntry entry;
    // Indices 0 to 4 are the five texts. Index 5, `examples_field`, is read separately after this
    // loop.
    for (std::size_t i = 0; i < examples_field; ++i) {
        auto text = parse_text(*(*fields)[i]);
        if (!text)
            return std::nullopt;
        entry_text(entry, i) = std::move(*text);
    }
    auto examples = parse_examples(*(*fields)[examples_field]);
    if (!examples)
        return std::nullopt;
    entry.examples = std::move(*examples);
    return entry;
}

} // namespace

// One bad entry discards the whole catalog rather than skipping that entry.
std::optional<std::vector<ParsedEntry>> read_catalog_tree(std::string_view document) {
    const auto root = parse_json(document);
    // A key written twice leaves unclear what was meant, even one that is not read.
    if (!root || root->kind != JsonKind::object || !keys_unique(*root))
        return std::nullopt;
    const auto fields = record_fields(*root, {"expressions"});
    if (!fields || (*fields)[0]->kind != JsonKind::array)
        return std::nullopt;
    std::vector<ParsedEntry> entries;
    // Entries keep their document order, since each one is appended as it is read.
    for (const JsonNode& node : (*fields)[0]->items) {
        auto entry = parse_entry(node);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace dravelo
