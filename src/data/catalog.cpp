// Catalog loading in two stages: a strict parse that rejects the whole document
// on any fault, then a lenient conversion that drops only what it cannot use.
#include "data/catalog.h"

#include <optional>

#include "assets/assets.h"
#include "data/catalog_stream.h"
#include "data/catalog_tree.h"

namespace dravelo {

std::vector<Expression> load_catalog(std::string_view document) {
    // The catalog as it is written is read straight from its text; the JSON tree,
    // several times the size of the entries, is built only for a document of another
    // shape, whose faults it judges.
    auto parsed = read_usual_catalog(document);
    if (!parsed)
        parsed = read_catalog_tree(document);
    if (!parsed)
        return {};
    std::vector<Expression> catalog;
    catalog.reserve(parsed->size());
    for (ParsedEntry& entry : *parsed) {
        const auto level = level_from_name(entry.level);
        if (!level)
            continue;
        Expression expression{std::move(entry.spanish),
                              std::move(entry.transcription),
                              std::move(entry.english),
                              std::move(entry.category),
                              {},
                              *level};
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

std::vector<Expression> load_embedded_pack() {
    return load_catalog(assets::phrases_a2_b2_json);
}

} // namespace dravelo
