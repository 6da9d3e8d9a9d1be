// Affine transforms in the order SVG writes them.
#include "platform/svg_geometry.h"

#include <cmath>

namespace dravelo {

// Every point is mapped as a·x + c·y + e and b·x + d·y + f, the same order as SVG's matrix(a b c d
// e f).
Point apply(const Affine& t, Point p) {
    return {t.a * p.x + t.c * p.y + t.e, t.b * p.x + t.d * p.y + t.f};
}

// The inner transform's translation passes through the outer one's linear part. For example,
// multiply(translation(1, 0), scaling(2, 2)) sends (1, 1) to (2, 2), then to (3, 2).
Affine multiply(const Affine& o, const Affine& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,       o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.e + o.c * i.f + o.e, o.b * i.e + o.d * i.f + o.f};
}

Affine translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

Affine scaling(double x, double y) {
    return {x, 0, 0, y, 0, 0};
}

// The absolute determinant keeps mirrored transforms positive; scaling(4, 1) gives 2.
double length_scale(const Affine& t) {
    return std::sqrt(std::abs(t.a * t.d - t.b * t.c));
}

} // namespace dravelo
