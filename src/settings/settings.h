// The values the program remembers between runs.
#pragma once

#include <cstddef>
#include <vector>

#include "data/level.h"
#include "labels/ui_language.h"

namespace dravelo {

// The automatic advance's period: 5 to 60 seconds, set in steps of 5.
inline constexpr float min_interval = 5;
inline constexpr float max_interval = 60;
inline constexpr float interval_step = 5;

struct Settings {
    UILanguage ui_language = UILanguage::English;
    bool show_transcription = true;
    bool show_translation = true;
    std::vector<Level> active_levels{all_levels.begin(), all_levels.end()};
    bool auto_scroll = false;
    float auto_scroll_interval = 10;
    std::size_t index = 0;

    bool operator==(const Settings&) const = default;
};

} // namespace dravelo
