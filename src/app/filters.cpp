// Level and category filter rules.
#include "app/filters.h"

#include <algorithm>

namespace dravelo {

std::size_t level_count(const std::vector<Expression>& catalog, Level level) {
    return static_cast<std::size_t>(std::count_if(
        catalog.begin(), catalog.end(), [level](const Expression& e) { return e.level == level; }));
}

bool toggle_level(std::vector<Level>& active_levels, Level level) {
    if (std::find(active_levels.begin(), active_levels.end(), level) == active_levels.end()) {
        active_levels.push_back(level);
        std::sort(active_levels.begin(), active_levels.end());
        return true;
    }
    if (active_levels.size() == 1)
        return false; // the last level stays on: an empty selection helps nobody
    std::erase(active_levels, level);
    return true;
}

bool offers_categories(const std::vector<Expression>& catalog) {
    // The category filter only pays off with the larger catalogs of the upper levels.
    return std::any_of(catalog.begin(), catalog.end(), [](const Expression& e) {
        return e.level == Level::B1 || e.level == Level::B2;
    });
}

} // namespace dravelo
