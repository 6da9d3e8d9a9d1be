// How many pixels a point takes: the user's own choice first, then the desktop's.
#pragma once

#include <string>

namespace dravelo {

// What the scale can be taken from, as the program finds it at start.
struct ScaleSources {
    std::string dravelo_scale{}; // DRAVELO_SCALE; empty when unset
    std::string gdk_scale{};     // GDK_SCALE; empty when unset
    std::string x_resources{};   // the X server's resource string; empty when there is none
};

inline constexpr float min_desktop_scale = 0.5f;
inline constexpr float max_desktop_scale = 4.0f;

// DRAVELO_SCALE (a finite number above 0), else GDK_SCALE (a whole number above 0), else
// the Xft.dpi resource ÷ 96 (above 0), else 1; clamped to min..max_desktop_scale. A source
// whose value is not of its kind is passed over, as if it were unset.
float choose_desktop_scale(const ScaleSources& sources);

} // namespace dravelo
