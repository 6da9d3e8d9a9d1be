// Small catalog entries for tests.
#pragma once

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

} // namespace dravelo::testing
