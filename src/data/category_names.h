// The category list offered by the category filter, and the English category names.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/expression.h"

namespace dravelo {

struct CategoryCount {
    std::string category; // as stored in the catalog
    std::size_t count = 0;
};

// One pair per category among the entries of active levels, in byte-wise order.
std::vector<CategoryCount> category_list(const std::vector<Expression>& catalog,
                                         const std::vector<Level>& active_levels);

// Every category that has an English name, as stored, in alphabetical order.
std::vector<std::string_view> known_categories();

// The English display name of a stored category; nothing when it has none.
std::optional<std::string_view> english_category_name(std::string_view stored);

} // namespace dravelo
