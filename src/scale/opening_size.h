// The size the main window opens at, in window coordinates, on the screen it opens on.
#pragma once

namespace dravelo {

struct WindowSize {
    int width = 0, height = 0;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr float opening_width_points = 1200, opening_height_points = 800;
inline constexpr float minimum_width_points = 640, minimum_height_points = 480;

// The window's smallest inside at `scale` coordinates a point.
WindowSize minimum_window_size(float scale);

// 1200 × 800 points at `scale`, or, where that does not fit in `usable` (the part of
// the screen that windows may take, frame included), the largest inside that fits
// with room for the window manager's frame, yet never below the minimum size.
WindowSize opening_window_size(float scale, WindowSize usable);

} // namespace dravelo
