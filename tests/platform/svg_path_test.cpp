// Path data read into absolute steps, and outlines cut into lines close enough to their curves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/svg_flatten.h"
#include "platform/svg_path.h"
#include "support/distances.h"

namespace dravelo {
namespace {

using Kind = PathStep::Kind;

struct ExpectedStep {
    Kind kind;
    Point end;
};

void expect_steps(const char* data, const std::vector<ExpectedStep>& expected) {
    const std::optional<PathData> path = parse_path_data(data);
    ASSERT_TRUE(path) << data;
    ASSERT_EQ(path->size(), expected.size()) << data;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ((*path)[i].kind, expected[i].kind) << data << " step " << i;
        if (expected[i].kind == Kind::close)
            continue;
        EXPECT_DOUBLE_EQ((*path)[i].end.x, expected[i].end.x) << data << " step " << i;
        EXPECT_DOUBLE_EQ((*path)[i].end.y, expected[i].end.y) << data << " step " << i;
    }
}

TEST(SvgPathData, NumbersAreReadAsSvgWritesThem) {
    struct Case {
        const char* data;
        std::vector<ExpectedStep> steps;
    };
    const Case cases[] = {
        {"M.5.5", {{Kind::move, {0.5, 0.5}}}},
        {"M-.5-1e1", {{Kind::move, {-0.5, -10}}}},
        {"M1e2,+3", {{Kind::move, {100, 3}}}},
        {"M1.5e-1 2E+1", {{Kind::move, {0.15, 20}}}},
        {"M1. .2", {{Kind::move, {1, 0.2}}}},
        {"M0 0L1-2.5.5.5",
         {{Kind::move, {0, 0}}, {Kind::line, {1, -2.5}}, {Kind::line, {0.5, 0.5}}}},
        {"  M 1 , 2\n\tL\r3,4  z  ",
         {{Kind::move, {1, 2}}, {Kind::line, {3, 4}}, {Kind::close, {}}}},
        {"", {}},
    };
    for (const Case& c : cases)
        expect_steps(c.data, c.steps);
}

TEST(SvgPathData, RelativeCoordinatesAndShorthandCurvesResolveToAbsoluteControlPoints) {
    struct Case {
        const char* data;
        Point control1, control2, end; // of the last step, a cubic
    };
    const Case cases[] = {
        {"M10 10 c1 2 3 4 5 6", {11, 12}, {13, 14}, {15, 16}},
        // S mirrors the previous second control point (13, 14) about the current point (15, 16).
        {"M10 10 c1 2 3 4 5 6 s1 1 2 2", {17, 18}, {16, 17}, {17, 18}},
        {"M10 10 C11 12 13 14 15 16 S16 17 17 18", {17, 18}, {16, 17}, {17, 18}},
        // After anything but C or S, the first control point is the current point.
        {"M10 10 Q0 0 1 1 S16 17 17 18", {1, 1}, {16, 17}, {17, 18}},
        {"M0 0 Q3 3 6 0", {2, 2}, {4, 2}, {6, 0}},
        {"M1 1 q3 3 6 0", {3, 3}, {5, 3}, {7, 1}},
        // After Z the current point is the subpath's start.
        {"M2 2 L5 5 Z c1 1 2 2 3 3", {3, 3}, {4, 4}, {5, 5}},
    };
    for (const Case& c : cases) {
        const std::optional<PathData> path = parse_path_data(c.data);
        ASSERT_TRUE(path) << c.data;
        const PathStep& last = path->back();
        ASSERT_EQ(last.kind, Kind::cubic) << c.data;
        for (const auto& [got, expected] : {std::pair{last.control1, c.control1},
                                            {last.control2, c.control2},
                                            {last.end, c.end}}) {
            EXPECT_DOUBLE_EQ(got.x, expected.x) << c.data;
            EXPECT_DOUBLE_EQ(got.y, expected.y) << c.data;
        }
    }
}

TEST(SvgPathData, DataOutsideTheGrammarIsRefusedWhole) {
    const char* cases[] = {
        "L1 2",        // no move first
        "1 2",         // numbers without a command
        "M1",          // half a point
        "M1 2 L3 4 5", // half a repeated point
        "M1 2 Z 3 4",  // Z takes no numbers
        "M1 2 L3 .",   // a point with no digits
        "M1,,2",       // two commas
        "M1 2 L3 4 #", // no command
        "Mnan 1",      // not a number as SVG writes one
        "Minf 1",
        "M1e400 1",            // out of range
        "M1 2 A1 1 0 0 1 3 4", // arcs are not supported
        "M1 2 T3 4",           // nor smooth quadratics
    };
    for (const char* data : cases)
        EXPECT_FALSE(parse_path_data(data)) << data;
}

// The point at t of the cubic curve from p0 to p3.
Point on_cubic(Point p0, Point p1, Point p2, Point p3, double t) {
    const double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x,
            u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y};
}

double distance_to(const Polyline& line, Point p) {
    double nearest = 1e300;
    for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
        const Point a = line.points[i], b = line.points[i + 1];
        nearest = std::min(nearest, testing::segment_distance(p.x, p.y, a.x, a.y, b.x, b.y));
    }
    return nearest;
}

TEST(SvgFlatten, LinesStayWithinTheToleranceOfTheCurveAtThePixelScale) {
    struct Case {
        const char* what;
        Point p0, p1, p2, p3;
    };
    const Case curves[] = {
        {"gentle bend", {0, 0}, {10, 5}, {20, 5}, {30, 0}},
        {"quarter circle", {0, 10}, {0, 4.477}, {4.477, 0}, {10, 0}},
        {"s-bend", {0, 0}, {30, 0}, {0, 30}, {30, 30}},
        {"cusp", {0, 0}, {30, 30}, {0, 30}, {30, 0}},
    };
    for (const Case& c : curves) {
        for (const double scale : {1.0, 8.0}) {
            for (const double tolerance : {0.5, 0.03}) {
                const PathData path = {{Kind::move, {}, {}, c.p0}, {Kind::cubic, c.p1, c.p2, c.p3}};
                const std::vector<Polyline> lines =
                    flatten_path(path, scaling(scale, scale), tolerance);
                ASSERT_EQ(lines.size(), 1u) << c.what;
                const Polyline& line = lines[0];
                ASSERT_GE(line.points.size(), 2u) << c.what;
                const Point start = line.points.front(), end = line.points.back();
                for (const auto& [got, expected] : {std::pair{start, c.p0}, {end, c.p3}}) {
                    EXPECT_DOUBLE_EQ(got.x, expected.x * scale) << c.what;
                    EXPECT_DOUBLE_EQ(got.y, expected.y * scale) << c.what;
                }
                // Every point of the curve, scaled into pixels, lies near the lines.
                double farthest = 0;
                for (int i = 0; i <= 2000; ++i) {
                    const Point p = on_cubic(c.p0, c.p1, c.p2, c.p3, i / 2000.0);
                    farthest = std::max(farthest, distance_to(line, {p.x * scale, p.y * scale}));
                }
                EXPECT_LE(farthest, tolerance) << c.what << " at scale " << scale;
            }
        }
    }
}

TEST(SvgFlatten, EachSubpathIsOnePolylineAndZClosesIt) {
    const std::optional<PathData> path =
        parse_path_data("M0 0 L4 0 L4 4 Z L0 4 M9 9 M5 5 L6 6 M7 7 Z");
    ASSERT_TRUE(path);
    const std::vector<Polyline> lines = flatten_path(*path, translation(100, 0), 0.1);
    struct Expected {
        std::size_t points;
        bool closed;
        Point start;
    };
    // A subpath of a lone move draws nothing; a lone move then Z is a closed point,
    // which round caps show as a dot.
    const Expected expected[] = {
        {3, true, {100, 0}}, {2, false, {100, 0}}, {2, false, {105, 5}}, {1, true, {107, 7}}};
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].points.size(), expected[i].points) << i;
        EXPECT_EQ(lines[i].closed, expected[i].closed) << i;
        EXPECT_DOUBLE_EQ(lines[i].points.front().x, expected[i].start.x) << i;
        EXPECT_DOUBLE_EQ(lines[i].points.front().y, expected[i].start.y) << i;
    }
}

TEST(SvgFlatten, APathThatOverflowsUnderItsTransformGivesNothing) {
    const std::optional<PathData> path = parse_path_data("M0 0 L1e307 1e307 L0 1");
    ASSERT_TRUE(path);
    EXPECT_EQ(flatten_path(*path, scaling(1, 1), 0.1).size(), 1u);
    EXPECT_TRUE(flatten_path(*path, scaling(100, 100), 0.1).empty());
}

} // namespace
} // namespace dravelo
