// The values the program remembers between runs.
#pragma once

#include <cstddef>
#include <vector>

#include "data/level.h"
#include "labels/ui_language.h"

namespace dravelo {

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
