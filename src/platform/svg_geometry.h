// Points and affine transforms, shared by the SVG reader and the rasteriser.
#pragma once

namespace dravelo {

struct Point {
    double x = 0;
    double y = 0;
};

// Maps (x, y) to (a·x + c·y + e, b·x + d·y + f), as SVG's matrix(a b c d e f).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
};

Point apply(const Affine& transform, Point point);

// The transform that applies `inner` first, then `outer`.
Affine multiply(const Affine& outer, const Affine& inner);

Affine translation(double x, double y);
Affine scaling(double x, double y);

// How much the transform scales lengths on average: the square root of its area factor.
double length_scale(const Affine& transform);

} // namespace dravelo
