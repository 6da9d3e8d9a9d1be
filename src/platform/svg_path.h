// Outlines of shapes: SVG path data, and the outline of a rectangle.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/svg_geometry.h"

namespace dravelo {

// One step of an outline in absolute coordinates; quadratic curves become cubic ones.
struct PathStep {
    enum class Kind { move, line, cubic, close };
    Kind kind = Kind::move;
    Point control1; // cubic only
    Point control2; // cubic only
    Point end;      // every kind but close
};

using PathData = std::vector<PathStep>;

// Reads the commands M, L, H, V, C, S, Q and Z, absolute (upper case) and relative
// (lower case), with repeated argument groups after one letter. Nothing is returned
// for any other command or for data that breaks the grammar anywhere.
std::optional<PathData> parse_path_data(std::string_view data);

// A rectangle's outline, clockwise from the top left; rounded with quarter ellipses
// of radii rx, ry when both are above zero (each at most half the side it lies on).
PathData rectangle_path(double x, double y, double width, double height, double rx, double ry);

} // namespace dravelo
