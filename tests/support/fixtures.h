// Small catalog entries for tests.
#pragma once

#include <string>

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

} // namespace dravelo::testing
