// Level names as they appear in the catalog, the settings file and on screen.
#include "data/level.h"

namespace dravelo {

std::string_view level_name(Level level) {
    static constexpr std::array<std::string_view, 4> names{"A1", "A2", "B1", "B2"};
    return names[static_cast<std::size_t>(level)];
}

std::optional<Level> level_from_name(std::string_view name) {
    for (Level level : all_levels)
        if (level_name(level) == name)
            return level;
    return std::nullopt;
}

} // namespace dravelo
