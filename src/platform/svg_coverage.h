// Which parts of the image a filled or stroked outline covers, found along sample rows.
#pragma once

#include <vector>

#include "platform/svg_flatten.h"

namespace dravelo {

// Each pixel is sampled along this many horizontal lines; along each line the covered
// length is measured exactly rather than at sample points.
inline constexpr int sample_rows_per_pixel = 16;

// A covered stretch of one sample row, from ≤ x < to, in pixels. Sample row r lies in
// pixel row r / sample_rows_per_pixel, along y = (r + 0.5) / sample_rows_per_pixel.
struct Span {
    int row = 0;
    double from = 0;
    double to = 0;
};

enum class LineCap { butt, round };

// The inside of the polylines, each taken as closed, by the nonzero winding rule; the
// spans come in order of row, then x, never overlapping. Rows outside the image's
// height are left out; x is not clipped.
std::vector<Span> fill_spans(const std::vector<Polyline>& outline, int image_height);

// Everything within `half_width` of the polylines, so joins are round; the ends of open
// polylines are capped round or cut square at the end point. The spans come in order
// of row, then x, and may overlap. Rows outside the image's height are left out.
std::vector<Span> stroke_spans(const std::vector<Polyline>& lines, double half_width, LineCap caps,
                               int image_height);

} // namespace dravelo
