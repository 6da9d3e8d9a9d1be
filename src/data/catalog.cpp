// Catalog loading in two stages: a strict parse that rejects the whole document
// on any fault, then a lenient conversion that drops only what it cannot use.
#include "data/catalog.h"

#include <optional>

#include "assets/assets.h"
#include "json/json_tree.h"

namespace dravelo {
namespace {

struct ParsedEntry {
    std::string spanish, transcription, english, level, category;
    std::vector<std::vector<std::string>> examples;
};

std::optional<std::string> parse_text(const JsonNode& node) {
    if (node.kind != JsonKind::string)
        return std::nullopt;
    return node.text;
}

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
    const auto fields = record_fields(
        node, {"spanish", "transcription", "english", "level", "category", "examples"});
    if (!fields)
        return std::nullopt;
    ParsedEntry entry;
    std::string* texts[] = {&entry.spanish, &entry.transcription, &entry.english, &entry.level,
                            &entry.category};
    for (std::size_t i = 0; i < 5; ++i) {
        auto text = parse_text(*(*fields)[i]);
        if (!text)
            return std::nullopt;
        *texts[i] = std::move(*text);
    }
    auto examples = parse_examples(*(*fields)[5]);
    if (!examples)
        return std::nullopt;
    entry.examples = std::move(*examples);
    return entry;
}

std::optional<std::vector<ParsedEntry>> parse_document(std::string_view document) {
    const auto root = parse_json(document);
    // A key written twice leaves unclear what was meant, even one that is not read.
    if (!root || root->kind != JsonKind::object || !keys_unique(*root))
        return std::nullopt;
    const auto fields = record_fields(*root, {"expressions"});
    if (!fields || (*fields)[0]->kind != JsonKind::array)
        return std::nullopt;
    std::vector<ParsedEntry> entries;
    for (const JsonNode& node : (*fields)[0]->items) {
        auto entry = parse_entry(node);
        if (!entry)
            return std::nullopt;
        entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace

std::vector<Expression> load_catalog(std::string_view document) {
    auto parsed = parse_document(document);
    if (!parsed)
        return {};
    std::vector<Expression> catalog;
    catalog.reserve(parsed->size());
    for (ParsedEntry& entry : *parsed) {
        const auto level = level_from_name(entry.level);
        if (!level)
            continue;
        Expression expression{std::move(entry.spanish), std::move(entry.transcription),
                              std::move(entry.english), std::move(entry.category), {}, *level};
        for (auto& sentences : entry.examples)
            if (sentences.size() == 2)
                expression.examples.push_back({std::move(sentences[0]), std::move(sentences[1])});
        catalog.push_back(std::move(expression));
    }
    return catalog;
}

std::vector<Expression> load_embedded_catalog() {
    return load_catalog(assets::catalog_json);
}

} // namespace dravelo
