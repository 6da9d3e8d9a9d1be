// A window too large for its screen opens partly off it, where it cannot be reached.
#include "scale/opening_size.h"

#include <algorithm>
#include <cmath>

namespace dravelo {
namespace {

// Room for a title bar and borders, which the window manager adds around the inside
// and scales with the desktop too.
constexpr float frame_width_points = 16, frame_height_points = 48;

int coordinates(float points, float scale) {
    return static_cast<int>(std::lround(points * scale));
}

} // namespace

WindowSize minimum_window_size(float scale) {
    return {coordinates(minimum_width_points, scale), coordinates(minimum_height_points, scale)};
}

WindowSize opening_window_size(float scale, WindowSize usable) {
    const WindowSize wanted{coordinates(opening_width_points, scale),
                            coordinates(opening_height_points, scale)};
    if (usable.width <= 0 || usable.height <= 0)
        return wanted; // the screen's size is not known
    const WindowSize minimum = minimum_window_size(scale);
    const auto fit = [](int wanted_length, int usable_length, int frame, int minimum_length) {
        if (wanted_length + frame <= usable_length)
            return wanted_length;
        return std::max(minimum_length, usable_length - frame);
    };
    return {
        fit(wanted.width, usable.width, coordinates(frame_width_points, scale), minimum.width),
        fit(wanted.height, usable.height, coordinates(frame_height_points, scale), minimum.height)};
}

} // namespace dravelo
