// Level accent colours.
#include "theme/palette.h"

#include <algorithm>

namespace dravelo::palette {
namespace {

// Scales a 0..1 component to a byte by truncation: 0.7 gives 178 (from 178.49…), and values
// outside 0..1 are clamped, so 1.2 gives 255.
unsigned channel(float component) {
    return static_cast<unsigned>(std::clamp(static_cast<int>(component * 255.0f), 0, 255));
}

} // namespace

AccentComponents level_accent(Level level) {
    switch (level) {
    case Level::A1: return {0.2f, 0.7f, 0.3f};
    case Level::A2: return {0.2f, 0.5f, 0.8f};
    case Level::B1: return {0.8f, 0.5f, 0.1f};
    case Level::B2: return {0.8f, 0.2f, 0.2f};
    }
    // Reached only for a value outside the four levels listed above.
    return empty_accent;
}

ImU32 opaque_accent(AccentComponents accent) {
    return rgb(channel(accent.red), channel(accent.green), channel(accent.blue));
}

ImU32 accent_tint(AccentComponents accent) {
    // Same channels as the opaque form; only the alpha is lowered.
    return rgb(channel(accent.red), channel(accent.green), channel(accent.blue), 36);
}

} // namespace dravelo::palette
