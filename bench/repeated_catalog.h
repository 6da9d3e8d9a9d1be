// The shipped catalog many times over, for measuring what grows with the catalog.
#pragma once

#include <string>
#include <vector>

#include "data/catalog.h"

namespace dravelo::bench {

// The shipped catalog `times` times over, every copy under its own Spanish text; with
// the A2 to B2 pack after it in each copy when `with_pack`, as the pack switched on
// makes the catalog.
inline std::vector<Expression> repeated_catalog(std::size_t times, bool with_pack = false) {
    std::vector<Expression> shipped = load_embedded_catalog();
    if (with_pack) {
        std::vector<Expression> pack = load_embedded_pack();
        shipped.insert(shipped.end(), pack.begin(), pack.end());
    }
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
