// The CEFR level of an expression.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace dravelo {

// The order is fixed: per-level tables are indexed by it.
enum class Level { A1, A2, B1, B2 };

inline constexpr std::array<Level, 4> all_levels{Level::A1, Level::A2, Level::B1, Level::B2};

// "A1", "A2", "B1" or "B2".
std::string_view level_name(Level level);

// The level written exactly as `level_name` writes it; nothing for any other text.
std::optional<Level> level_from_name(std::string_view name);

} // namespace dravelo
