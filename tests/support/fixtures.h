// Small catalog entries for tests.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/expression.h"

namespace dravelo::testing {

inline Expression entry(std::string spanish, std::string english = "", Level level = Level::A1,
                        std::string category = "Saludos") {
    Expression expression;
    expression.spanish = std::move(spanish);
    expression.transcription = "'x";
    expression.english = std::move(english);
    expression.category = std::move(category);
    expression.examples = {{"Ejemplo.", "Example."}};
    expression.level = level;
    return expression;
}

// Entries of these Spanish texts, in this order.
inline std::vector<Expression> entries(std::initializer_list<const char*> spanish) {
    std::vector<Expression> list;
    for (const char* text : spanish)
        list.push_back(entry(text));
    return list;
}

// The positions of every entry of `list`, in order: a selection of all of them.
inline std::vector<std::size_t> every_position(const std::vector<Expression>& list) {
    std::vector<std::size_t> positions;
    for (std::size_t position = 0; position < list.size(); ++position)
        positions.push_back(position);
    return positions;
}

// The Spanish texts of the entries of `catalog` at `positions`, in that order.
inline std::vector<std::string> spanish_at(const std::vector<Expression>& catalog,
                                           const std::vector<std::size_t>& positions) {
    std::vector<std::string> texts;
    for (const std::size_t position : positions)
        texts.push_back(catalog[position].spanish);
    return texts;
}

} // namespace dravelo::testing
