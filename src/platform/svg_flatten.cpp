// Curves cut into as many equal parameter steps as their bend needs at the pixel size.
#include "platform/svg_flatten.h"

#include <algorithm>
#include <cmath>

namespace dravelo {
namespace {

// A cubic curve has never needed more for an icon; it bounds the work for absurd input.
constexpr double most_steps_per_curve = 1000;

Point cubic_point(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
            w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

double second_difference(Point a, Point b, Point c) {
    return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y);
}

// Appends the curve after its start point. Lines through n equal parameter steps stray
// from the curve by at most 3·D / (4·n²), D being the larger second difference of the
// control points, so n follows from the tolerance.
void add_cubic(std::vector<Point>& points, Point p1, Point p2, Point p3, double tolerance) {
    const Point p0 = points.back();
    const double bend = std::max(second_difference(p0, p1, p2), second_difference(p1, p2, p3));
    const double wanted = std::ceil(std::sqrt(3 * bend / (4 * tolerance)));
    const int steps = static_cast<int>(
        std::clamp(std::isfinite(wanted) ? wanted : 1.0, 1.0, most_steps_per_curve));
    for (int i = 1; i < steps; ++i)
        points.push_back(cubic_point(p0, p1, p2, p3, static_cast<double>(i) / steps));
    points.push_back(p3);
}

bool finite(const Polyline& line) {
    return std::all_of(line.points.begin(), line.points.end(),
                       [](Point p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

} // namespace

std::vector<Polyline> flatten_path(const PathData& path, const Affine& transform,
                                   double tolerance) {
    std::vector<Polyline> lines;
    // Path data starts with a move; before one, lines would start at the origin.
    Polyline current{{apply(transform, {})}, false};
    Point subpath_start = current.points.front();
    const auto finish = [&] {
        if (current.points.size() >= 2 || current.closed)
            lines.push_back(std::move(current));
        current = Polyline{{subpath_start}, false};
    };
    for (const PathStep& step : path) {
        switch (step.kind) {
        case PathStep::Kind::move:
            finish();
            subpath_start = apply(transform, step.end);
            current.points = {subpath_start};
            break;
        case PathStep::Kind::line:
            current.points.push_back(apply(transform, step.end));
            break;
        case PathStep::Kind::cubic:
            add_cubic(current.points, apply(transform, step.control1),
                      apply(transform, step.control2), apply(transform, step.end), tolerance);
            break;
        case PathStep::Kind::close:
            current.closed = true;
            finish();
            break;
        }
    }
    finish();
    if (!std::all_of(lines.begin(), lines.end(), finite))
        return {};
    return lines;
}

} // namespace dravelo
