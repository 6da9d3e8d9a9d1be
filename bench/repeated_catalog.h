// The shipped catalog many times over, for measuring what grows with the catalog.
#pragma once

#include <string>
#include <vector>

#include "data/catalog.h"

namespace dravelo::bench {

// The shipped catalog `times` times over, every copy under its own Spanish text.
inline std::vector<Expression> repeated_catalog(std::size_t times) {
    const std::vector<Expression> shipped = load_embedded_catalog();
    std::vector<Expression> catalog;
    catalog.reserve(shipped.size() * times);
    for (std::size_t copy = 0; copy < times; ++copy) {
        for (Expression expression : shipped) {
            if (copy > 0)
                expression.spanish.append(" ").append(std::to_string(copy));
            catalog.push_back(std::move(expression));
        }
    }
    return catalog;
}

} // namespace dravelo::bench
