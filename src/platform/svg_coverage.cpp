// Scanline crossings for fills; for strokes, each segment's band and end discs cut by every
// sample row in its reach.
#include "platform/svg_coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravelo {
namespace {

double row_centre(int row) {
    return (row + 0.5) / sample_rows_per_pixel;
}

// The first sample row whose centre line lies at or below y, kept within [0, row_count].
int first_row_from(double y, int row_count) {
    const double row = std::ceil(y * sample_rows_per_pixel - 0.5);
    return static_cast<int>(std::clamp(row, 0.0, static_cast<double>(row_count)));
}

// An edge of a filled outline, from its upper to its lower end, crossing sample rows
// [first_row, end_row).
struct Edge {
    Point top;
    Point bottom;
    int winding = 0; // +1 downwards, -1 upwards
    int first_row = 0;
    int end_row = 0;
};

std::vector<Edge> edges_of(const std::vector<Polyline>& outline, int row_count) {
    std::vector<Edge> edges;
    for (const Polyline& line : outline) {
        const std::size_t count = line.points.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Point a = line.points[i];
            const Point b = line.points[(i + 1) % count];
            const bool down = a.y < b.y;
            const Point top = down ? a : b;
            const Point bottom = down ? b : a;
            const Edge edge{top, bottom, down ? 1 : -1, first_row_from(top.y, row_count),
                            first_row_from(bottom.y, row_count)};
            // Horizontal edges, and edges between two rows' centre lines, cross no row.
            if (edge.first_row < edge.end_row)
                edges.push_back(edge);
        }
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.first_row < b.first_row; });
    return edges;
}

// Where the edge crosses the line at y, which lies within its height. Weighing the two
// ends cannot overflow into a NaN the way top + slope · dy can for absurd coordinates.
double crossing_x(const Edge& edge, double y) {
    const double t = (y - edge.top.y) / (edge.bottom.y - edge.top.y);
    return edge.top.x * (1 - t) + edge.bottom.x * t;
}

struct Crossing {
    double x = 0;
    int winding = 0;
};

// The stretch of a line where it meets a convex piece of a stroke; empty when from > to.
struct Interval {
    double from = std::numeric_limits<double>::infinity();
    double to = -std::numeric_limits<double>::infinity();
};

bool empty(Interval interval) {
    return !(interval.from <= interval.to);
}

Interval intersection(Interval a, Interval b) {
    return {std::max(a.from, b.from), std::min(a.to, b.to)};
}

// The smallest interval holding both; the pieces of one segment's stroke make a convex
// whole, so on one line they meet or overlap and this is their union.
Interval hull(Interval a, Interval b) {
    if (empty(a))
        return b;
    if (empty(b))
        return a;
    return {std::min(a.from, b.from), std::max(a.to, b.to)};
}

Interval disc_on_row(Point centre, double radius, double y) {
    const double dy = y - centre.y;
    if (std::abs(dy) > radius)
        return {};
    const double half = std::sqrt(radius * radius - dy * dy);
    return {centre.x - half, centre.x + half};
}

// The x where slope·x + offset lies within [low, high].
Interval linear_range(double slope, double offset, double low, double high) {
    if (slope == 0) {
        if (offset < low || offset > high)
            return {};
        return {-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    }
    const double a = (low - offset) / slope;
    const double b = (high - offset) / slope;
    return {std::min(a, b), std::max(a, b)};
}

// The rectangle swept by the segment from `start` along `direction` (a unit vector) for
// `length`, `radius` to either side.
Interval band_on_row(Point start, Point direction, double length, double radius, double y) {
    const double dy = y - start.y;
    // Distance along the segment and across it, each linear in x on this row.
    const Interval along =
        linear_range(direction.x, dy * direction.y - start.x * direction.x, 0, length);
    const Interval across =
        linear_range(-direction.y, dy * direction.x + start.x * direction.y, -radius, radius);
    return intersection(along, across);
}

// One segment of a stroke: its band, with a disc at each end that joins or caps round.
struct StrokeSegment {
    Point start;
    Point end;
    bool round_start = true;
    bool round_end = true;
};

void add_segment_spans(const StrokeSegment& segment, double radius, int row_count,
                       std::vector<Span>& spans) {
    const double dx = segment.end.x - segment.start.x;
    const double dy = segment.end.y - segment.start.y;
    const double length = std::hypot(dx, dy);
    const Point direction = length > 0 ? Point{dx / length, dy / length} : Point{};
    const int first = first_row_from(std::min(segment.start.y, segment.end.y) - radius, row_count);
    const int end = first_row_from(std::max(segment.start.y, segment.end.y) + radius, row_count);
    for (int row = first; row < end; ++row) {
        const double y = row_centre(row);
        Interval covered;
        if (length > 0)
            covered = band_on_row(segment.start, direction, length, radius, y);
        if (segment.round_start)
            covered = hull(covered, disc_on_row(segment.start, radius, y));
        if (segment.round_end)
            covered = hull(covered, disc_on_row(segment.end, radius, y));
        if (!empty(covered))
            spans.push_back({row, covered.from, covered.to});
    }
}

bool same_point(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

// The segments of a polyline without zero-length ones, which would put a round end in
// the middle of a butt-capped stroke.
std::vector<StrokeSegment> segments_of(const Polyline& line, LineCap caps) {
    std::vector<Point> points;
    for (const Point p : line.points)
        if (points.empty() || !same_point(points.back(), p))
            points.push_back(p);
    if (line.closed && points.size() > 1 && same_point(points.front(), points.back()))
        points.pop_back();

    std::vector<StrokeSegment> segments;
    if (points.size() == 1) {
        // A zero-length subpath shows only as its caps.
        if (caps == LineCap::round)
            segments.push_back({points[0], points[0]});
        return segments;
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        segments.push_back({points[i], points[i + 1]});
    if (line.closed)
        segments.push_back({points.back(), points.front()});
    else if (caps == LineCap::butt) {
        segments.front().round_start = false;
        segments.back().round_end = false;
    }
    return segments;
}

} // namespace

std::vector<Span> fill_spans(const std::vector<Polyline>& outline, int image_height) {
    const int row_count = image_height * sample_rows_per_pixel;
    const std::vector<Edge> edges = edges_of(outline, row_count);
    std::vector<Span> spans;
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    std::size_t next = 0;
    int row = edges.empty() ? row_count : edges.front().first_row;
    while (row < row_count && (next < edges.size() || !active.empty())) {
        std::erase_if(active, [row](const Edge* edge) { return edge->end_row <= row; });
        if (active.empty() && next < edges.size())
            row = std::max(row, edges[next].first_row);
        for (; next < edges.size() && edges[next].first_row <= row; ++next)
            active.push_back(&edges[next]);

        const double y = row_centre(row);
        crossings.clear();
        for (const Edge* edge : active)
            crossings.push_back({crossing_x(*edge, y), edge->winding});
        std::sort(crossings.begin(), crossings.end(),
                  [](Crossing a, Crossing b) { return a.x < b.x; });

        int winding = 0;
        double inside_from = 0;
        for (const Crossing& crossing : crossings) {
            const int before = winding;
            winding += crossing.winding;
            if (before == 0 && winding != 0)
                inside_from = crossing.x;
            else if (before != 0 && winding == 0)
                spans.push_back({row, inside_from, crossing.x});
        }
        ++row;
    }
    return spans;
}

std::vector<Span> stroke_spans(const std::vector<Polyline>& lines, double half_width, LineCap caps,
                               int image_height) {
    const int row_count = image_height * sample_rows_per_pixel;
    std::vector<Span> spans;
    for (const Polyline& line : lines)
        for (const StrokeSegment& segment : segments_of(line, caps))
            add_segment_spans(segment, half_width, row_count, spans);
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return a.row != b.row ? a.row < b.row : a.from < b.from;
    });
    return spans;
}

} // namespace dravelo
