// Distances to simple shapes, for telling which pixels of a drawing lie wholly inside or
// wholly outside a shape: those whose centre is more than half a pixel diagonal away
// from its edge.
#pragma once

#include <algorithm>
#include <cmath>

namespace dravelo::testing {

// The distance from a pixel's centre to its farthest corner.
inline constexpr double half_pixel_diagonal = 0.7072;

// Signed distance from (x, y) to a rectangle whose corners are quarter circles of
// `radius`: negative inside.
inline double rounded_rectangle_distance(double x, double y, double left, double top, double width,
                                         double height, double radius) {
    const double qx = std::abs(x - (left + width / 2)) - (width / 2 - radius);
    const double qy = std::abs(y - (top + height / 2)) - (height / 2 - radius);
    return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) -
           radius;
}

// Distance from (x, y) to the segment from (x0, y0) to (x1, y1).
inline double segment_distance(double x, double y, double x0, double y0, double x1, double y1) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double length_squared = dx * dx + dy * dy;
    const double t = length_squared > 0
                         ? std::clamp(((x - x0) * dx + (y - y0) * dy) / length_squared, 0.0, 1.0)
                         : 0.0;
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy));
}

} // namespace dravelo::testing
