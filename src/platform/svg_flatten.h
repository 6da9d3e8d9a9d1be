// Outlines turned into straight lines in pixel coordinates.
#pragma once

#include <vector>

#include "platform/svg_geometry.h"
#include "platform/svg_path.h"

namespace dravelo {

struct Polyline {
    std::vector<Point> points;
    bool closed = false; // ended by Z: a stroke joins its ends instead of capping them
};

// The path under `transform`, one polyline a subpath, with curves cut into lines that
// stray from them by at most `tolerance`. A subpath of a lone move is left out, and a
// path whose points overflow gives nothing.
std::vector<Polyline> flatten_path(const PathData& path, const Affine& transform, double tolerance);

} // namespace dravelo
