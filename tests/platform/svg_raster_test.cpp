// Rasterising SVG: exact straight-alpha colours, view box filling the image, blank images for bad
// input, and each part of the supported subset drawn as the document says.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "support/distances.h"
#include "support/pixels.h"
#include "platform/svg_raster.h"

namespace dravelo {
namespace {

using testing::half_pixel_diagonal;
using testing::largest_difference;
using testing::pixel_at;
using testing::rounded_rectangle_distance;
using testing::Rgba;

// Checks every byte, colour channels included, so a pixel with zero alpha but leftover colour
// counts as drawn; an image with no pixels passes.
bool fully_transparent(const RgbaImage& image) {
    for (const std::uint8_t byte : image.pixels)
        if (byte != 0)
            return false;
    return true;
}

// A 2:1 view box: the left half opaque red, the top-right quarter orange at half
// opacity, the bottom-right quarter empty.
constexpr const char* quarters_svg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
    R"(<rect width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" width="10" height="5" fill="#ff8000" fill-opacity="0.5"/>)"
    R"(</svg>)";

// The three areas of quarters_svg, named by what each should hold.
enum class Region { red, half_orange, empty };

// The region a pixel lies wholly inside, or none for a pixel that straddles a border.
std::optional<Region> region_of(int x, int y, int width, int height) {
    // A pixel covers pixel to pixel + 1 and must fit inside the band from·size to to·size. For a
    // height of 15 the border is at 7.5, so row 7 (7 to 8) fits neither half and is skipped on the
    // right, while rows 0 to 6 and 8 to 14 are kept.
    const auto inside = [](int pixel, int size, double from, double to) {
        return pixel >= from * size && pixel + 1 <= to * size;
    };
    // The red half spans the full height, so only x is tested for it, and any pixel of the left
    // half is checked whatever its row.
    if (inside(x, width, 0.0, 0.5))
        return Region::red;
    if (inside(x, width, 0.5, 1.0) && inside(y, height, 0.0, 0.5))
        return Region::half_orange;
    if (inside(x, width, 0.5, 1.0) && inside(y, height, 0.5, 1.0))
        return Region::empty;
    return std::nullopt;
}

TEST(SvgRaster, ViewBoxFillsTheImageWithStraightAlphaColours) {
    struct Size {
        int width, height;
    };
    // All 2:1 like the view box; in the last one the middle row is cut by the border.
    const Size sizes[] = {{20, 10}, {64, 32}, {8, 4}, {30, 15}};
    // Every size keeps the 2:1 ratio of the view box, so the picture fills the image with no
    // margin and the half borders fall at width / 2 and height / 2.
    for (const Size size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        const RgbaImage image = rasterize_svg(quarters_svg, size.width, size.height);
        ASSERT_EQ(image.width, size.width);
        ASSERT_EQ(image.height, size.height);
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(size.width * size.height * 4));

        // Counts the pixels that lay wholly inside a region, to show below that most of the image
        // was tested.
        int checked = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const auto region = region_of(x, y, size.width, size.height);
                if (!region)
                    continue;
                ++checked;
                const Rgba p = pixel_at(image, x, y);
                switch (*region) {
                case Region::red:
                    EXPECT_EQ(p, (Rgba{255, 0, 0, 255})) << x << "," << y;
                    break;
                case Region::half_orange:
                    // Premultiplied this would read about 128, 64, 0. Green is 128 or, when
                    // the half alpha rounds down to 127, 129; truncating gives one less.
                    EXPECT_EQ(p[0], 255) << x << "," << y;
                    EXPECT_GE(p[1], 128) << x << "," << y;
                    EXPECT_LE(p[1], 129) << x << "," << y;
                    EXPECT_EQ(p[2], 0) << x << "," << y;
                    // Alpha from an opacity of 0.5 can land on 127 or 128 depending on rounding;
                    // the tolerance of one accepts either.
                    EXPECT_NEAR(p[3], 128, 1) << x << "," << y;
                    break;
                case Region::empty:
                    EXPECT_EQ(p, (Rgba{0, 0, 0, 0})) << x << "," << y;
                    break;
                }
            }
        }
        // Keeps the test from passing on skipped pixels alone: at 30x15 the left half gives 225
        // checked pixels and the right half 14 rows of 15, 435 of 450, well over 225.
        EXPECT_GT(checked, size.width * size.height / 2);
    }
}

// Each bad input must still yield a buffer of the requested size with four bytes a pixel, all of
// them zero, rather than an empty or partial image.
TEST(SvgRaster, UnusableDocumentsGiveATransparentImageOfTheRequestedSize) {
    struct Case {
        std::string svg;
        const char* what;
    };
    // The binary case is built with an explicit length of 16 because its bytes include zeros, at
    // which a plain C-string constructor would stop.
    const Case cases[] = {
        {"", "no bytes"},
        {"this is not XML", "plain text"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height)", "cut short"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "binary bytes"},
    };
    for (const Case& c : cases) {
        // A non-square size, so a swapped width and height would show in the checks below: 16 by
        // 12 gives 768 bytes.
        const RgbaImage image = rasterize_svg(c.svg, 16, 12);
        EXPECT_EQ(image.width, 16) << c.what;
        EXPECT_EQ(image.height, 12) << c.what;
        EXPECT_EQ(image.pixels.size(), 16u * 12u * 4u) << c.what;
        EXPECT_TRUE(fully_transparent(image)) << c.what;
    }
}

TEST(SvgRaster, LeftArrowHasALightShaftAndClearCorners) {
    // At 36 pixels the middle row is 18, which the loop below reads across the shaft's length.
    const RgbaImage image = rasterize_svg(assets::arrow_left_svg, 36, 36);
    ASSERT_EQ(image.width, 36);
    ASSERT_EQ(image.height, 36);

    // The shaft runs from x = 7.5 to 28.5 at this size; stay clear of its rounded ends.
    for (int x = 9; x <= 27; ++x) {
        // Colour is compared exactly while alpha only needs to reach 250, allowing for a slightly
        // soft band; in straight alpha the channels keep the asset's colour either way.
        const Rgba p = pixel_at(image, x, 18);
        EXPECT_EQ(p[0], 0xF5) << x;
        EXPECT_EQ(p[1], 0xF5) << x;
        EXPECT_EQ(p[2], 0xFA) << x;
        EXPECT_GE(p[3], 250) << x;
    }
    // Corners of the image and two points beside the arrowhead, compared on all four channels so
    // leftover colour would fail as well as alpha.
    for (const auto& [x, y] : {std::pair{0, 0}, {35, 0}, {0, 35}, {35, 35}, {30, 8}, {30, 28}})
        EXPECT_EQ(pixel_at(image, x, y), (Rgba{0, 0, 0, 0})) << x << "," << y;
}

// Most cases below draw into a 20 × 20 view box at 80 pixels: four pixels a unit.
constexpr int side = 80;
// 80 / 20 = 4; pixel_under and covered_area convert between view box units and pixels with this.
constexpr double pixels_per_unit = side / 20.0;

std::string in_square(const std::string& body) {
    // Every body is drawn in the same 20 by 20 view box, so the cases differ only in their shapes.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">)" + body + "</svg>";
}

RgbaImage draw_square(const std::string& body) {
    return rasterize_svg(in_square(body), side, side);
}

// The pixel under a point of the view box.
Rgba pixel_under(const RgbaImage& image, double x, double y) {
    // Truncates to the pixel whose top-left corner is at or before the point: x = 2.5 gives column
    // 10, which spans units 2.5 to 2.75, and a point on a pixel border picks the pixel to its
    // right or below.
    return pixel_at(image, static_cast<int>(x * pixels_per_unit),
                    static_cast<int>(y * pixels_per_unit));
}

// The area the image covers, weighed by alpha, in square units of the view box.
double covered_area(const RgbaImage& image) {
    // Each pixel adds its alpha as a fraction of 255, giving the area in pixels; dividing by the
    // 16 pixels of a square unit turns it into units, so an opaque 10 by 10 unit square reads 1600
    // / 16 = 100.
    double sum = 0;
    for (std::size_t at = 3; at < image.pixels.size(); at += 4)
        sum += image.pixels[at] / 255.0;
    return sum / (pixels_per_unit * pixels_per_unit);
}

// Two ways of writing one picture, which must draw the same pixels.
struct SamePicture {
    // Named in failure messages to say which pair differed.
    const char* what;
    std::string first;
    std::string second;
};

void expect_same_pixels(const SamePicture& c) {
    const RgbaImage first = draw_square(c.first);
    const RgbaImage second = draw_square(c.second);
    // Two blank images would match each other, so the first must cover more than 4 square units,
    // the area of 64 fully covered pixels.
    EXPECT_GT(covered_area(first), 4.0) << c.what << ": it draws something";
    // Allows a step of one on any channel, for rounding between two equivalent outlines that reach
    // the rasteriser by different arithmetic.
    EXPECT_LE(largest_difference(first, second), 1) << c.what;
}

// Wraps path data in a path element with a fixed fill, the colour the overlap test checks for.
std::string filled_path(const std::string& data) {
    return R"(<path fill="#3366cc" d=")" + data + R"("/>)";
}

TEST(SvgRaster, AbsoluteRelativeAndShorthandPathCommandsDrawTheSameOutline) {
    // Path data written two ways.
    const SamePicture cases[] = {
        {"relative lines", "M2 2 L18 2 L18 18 L2 18 Z", "m2 2 l16 0 l0 16 l-16 0 z"},
        {"H and V", "M2 2 H18 V18 H2 Z", "M2 2 L18 2 L18 18 L2 18 Z"},
        {"relative h and v", "M2 2 h16 v16 h-16 z", "M2 2 H18 V18 H2 Z"},
        {"coordinates repeated after L", "M2 2 L18 2 18 18 2 18Z", "M2 2 L18 2 L18 18 L2 18 Z"},
        {"coordinates repeated after M are lines", "M2 2 18 2 18 18 2 18 Z",
         "M2 2 L18 2 L18 18 L2 18 Z"},
        {"coordinates repeated after m are relative lines", "m2 2 16 0 0 16 -16 0z",
         "M2 2 L18 2 L18 18 L2 18 Z"},
        {"numbers run together", "M10 2l8 16-16 0z", "M10 2 L18 18 L2 18 Z"},
        {"points and exponents", "M.5.5L19.5.5 19.5 19.5.5 19.5z",
         "M0.5 0.5 L19.5 0.5 L19.5 19.5 L0.5 19.5 Z"},
        {"exponents and commas", "M2e0,2E0 L1.8e1,2 L18,18 L2,18Z", "M2 2 H18 V18 H2 Z"},
        {"relative cubic", "M2 10 c0-8 16-8 16 0 z", "M2 10 C2 2 18 2 18 10 Z"},
        {"S reflects the last control point", "M2 10 C2 4 8 4 10 10 S18 16 18 10 Z",
         "M2 10 C2 4 8 4 10 10 C12 16 18 16 18 10 Z"},
        {"relative s", "M2 10 C2 4 8 4 10 10 s8 6 8 0 Z",
         "M2 10 C2 4 8 4 10 10 C12 16 18 16 18 10 Z"},
        {"S after a line starts at the current point", "M2 10 L10 10 S18 2 18 10 Z",
         "M2 10 L10 10 C10 10 18 2 18 10 Z"},
        {"Q is the cubic with controls two thirds of the way", "M2 18 Q10 0 18 18 Z",
         "M2 18 C7.333333333 6 12.666666667 6 18 18 Z"},
        {"relative q", "M2 18 q8-18 16 0 z", "M2 18 Q10 0 18 18 Z"},
        {"m after z starts from the closed subpath's start", "M2 2 h6 v6 h-6 z m10 10 h6 v6 h-6 z",
         "M2 2 H8 V8 H2 Z M12 12 H18 V18 H12 Z"},
    };
    // The expected cubic forms follow by hand: S after C2 4 8 4 10 10 reflects control (8,4) about
    // (10,10) to (12,16); Q from (2,18) with control (10,0) to (18,18) gives controls (2,18) +
    // 2/3·(8,−18) = (7.33,6) and (18,18) + 2/3·(−8,−18) = (12.67,6).
    for (const SamePicture& c : cases)
        expect_same_pixels({c.what, filled_path(c.first), filled_path(c.second)});
}

TEST(SvgRaster, GroupTransformsPlaceTheirContentAsTheMatrixSays) {
    // A 3 by 3 square at (1,1) for the order cases: translate(10,0) scale(2) scales it to
    // (2,2)–(8,8) and then shifts it to x 12; scale(2), translate(1,0) shifts it to x 2 first and
    // scales that to 4.
    const std::string small_square = R"(<rect x="1" y="1" width="3" height="3"/>)";
    const SamePicture cases[] = {
        {"translate", R"-(<g transform="translate(4,6)"><rect width="8" height="4"/></g>)-",
         R"(<rect x="4" y="6" width="8" height="4"/>)"},
        {"translate along x only",
         R"-(<g transform="translate(4)"><rect width="8" height="4"/></g>)-",
         R"(<rect x="4" width="8" height="4"/>)"},
        {"uniform scale",
         R"-(<g transform="scale(2)"><rect x="1" y="1" width="4" height="3"/></g>)-",
         R"(<rect x="2" y="2" width="8" height="6"/>)"},
        {"scale per axis",
         R"-(<g transform="scale(2 0.5)"><rect x="1" y="4" width="4" height="8"/></g>)-",
         R"(<rect x="2" y="2" width="8" height="4"/>)"},
        {"matrix",
         R"-(<g transform="matrix(2 0 0 3 1 2)"><rect x="1" y="1" width="4" height="2"/></g>)-",
         R"(<rect x="3" y="5" width="8" height="6"/>)"},
        {"a list applies its last item first",
         R"-(<g transform="translate(10,0) scale(2)">)-" + small_square + "</g>",
         R"(<rect x="12" y="2" width="6" height="6"/>)"},
        {"the other order", R"-(<g transform="scale(2), translate(1,0)">)-" + small_square + "</g>",
         R"(<rect x="4" y="2" width="6" height="6"/>)"},
        {"nested groups",
         R"-(<g transform="translate(2,0)"><g transform="scale(2)">)-" + small_square + "</g></g>",
         R"(<rect x="4" y="2" width="6" height="6"/>)"},
        {"strokes widen with the scale",
         R"-(<g transform="scale(2)">)-"
         R"(<path d="M1 5H9" stroke="#000" stroke-width="1" fill="none"/></g>)",
         R"(<path d="M2 10H18" stroke="#000" stroke-width="2" fill="none"/>)"},
    };
    // For the matrix case, matrix(2 0 0 3 1 2) maps (x,y) to (2x + 1, 3y + 2), so the rect at
    // (1,1) of 4 by 2 lands at (3,5) with size 8 by 6.
    for (const SamePicture& c : cases)
        expect_same_pixels(c);
}

TEST(SvgRaster, PresentationAttributesComeFromEnclosingElementsUnlessSetOnTheShape) {
    // Left unclosed so each case can add its own attributes before the closing slash.
    const std::string square = R"(<rect x="2" y="2" width="12" height="12")";
    // Shorthand colours double each digit, so #C03 in the stroke case must match #cc0033.
    const SamePicture cases[] = {
        {"black unless a fill is set", R"(<g>)" + square + "/></g>", square + R"( fill="#000000"/>)"},
        {"fill and its opacity from a group",
         R"(<g fill="#00f" fill-opacity="0.5">)" + square + "/></g>",
         square + R"( fill="#0000ff" fill-opacity="0.5"/>)"},
        {"the shape's own fill wins", R"(<g fill="#f00">)" + square + R"( fill="#0f0"/></g>)",
         square + R"( fill="#00ff00"/>)"},
        {"stroke, width, opacity and caps from two levels up",
         R"(<g stroke="#C03" stroke-width="3"><g stroke-opacity="0.5" stroke-linecap="round">)"
         R"(<path fill="none" d="M4 10H16"/></g></g>)",
         R"(<path fill="none" stroke="#cc0033" stroke-width="3" stroke-opacity="0.5")"
         R"( stroke-linecap="round")"
         R"( d="M4 10H16"/>)"},
        {"colours in either case", square + R"( fill="#AbCdEf"/>)",
         square + R"( fill="#abcdef"/>)"},
    };
    for (const SamePicture& c : cases)
        expect_same_pixels(c);

    // A fill of none on the root leaves a shape without fill or stroke: nothing to draw.
    const std::string unfilled =
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20" fill="none">)" + square +
        "/></svg>";
    // With fill none inherited and no stroke set anywhere, the square contributes nothing and
    // every byte stays zero.
    EXPECT_TRUE(fully_transparent(rasterize_svg(unfilled, side, side)));
}

TEST(SvgRaster, MarkupAroundTheShapesAndUnknownElementsDrawNothingOfTheirOwn) {
    const std::string rect = R"(<rect x="2" y="2" width="12" height="8" fill="#0f0"/>)";
    // In the unknown-elements case the defs rect would cover the whole view box if drawn, and the
    // circle counts as unknown here, so drawing either one would show as a difference.
    const SamePicture cases[] = {
        {"declaration, doctype and comments",
         R"(<?xml version="1.0"?><!DOCTYPE svg><!-- a <rect/> in a comment -->)" + rect, rect},
        {"single quotes and spaces around =",
         R"(<rect x = '2' y='2' width='12' height='8' fill='#0f0' />)", rect},
        {"unknown elements with their content",
         R"(<title>Logo</title><defs><rect width="20" height="20"/></defs>)"
         R"(<circle cx="10" cy="10" r="5"/>)" +
             rect,
         rect},
        {"unknown attributes",
         R"(<rect id="a" class="b" x="2" y="2" width="12" height="8" fill="#0f0"/>)", rect},
        {"shapes with content",
         R"(<rect x="2" y="2" width="12" height="8" fill="#0f0"><title>t</title></rect>)", rect},
    };
    for (const SamePicture& c : cases)
        expect_same_pixels(c);
}

TEST(SvgRaster, RectangleCornersFollowTheirRadii) {
    struct Case {
        const char* attributes;
        double x, y, width, height;
        double radius; // the corners' circle, after the defaults and the clamp
    };
    // Cases for the radius defaults: a lone rx or ry serves for both corners' axes, and rx = 10 on
    // a 12 by 12 rect is limited to half the side, 6.
    const Case cases[] = {
        {R"(x="2" y="3" width="16" height="12")", 2, 3, 16, 12, 0},
        {R"(x="2" y="3" width="16" height="12" rx="4")", 2, 3, 16, 12, 4},
        {R"(x="2" y="3" width="16" height="12" ry="4")", 2, 3, 16, 12, 4},
        {R"(x="2" y="3" width="16" height="12" rx="4" ry="4")", 2, 3, 16, 12, 4},
        {R"(x="4" y="4" width="12" height="12" rx="10")", 4, 4, 12, 12, 6},
    };
    for (const Case& c : cases) {
        const RgbaImage image =
            draw_square(std::string("<rect fill=\"#cc3333\" ") + c.attributes + "/>");
        int inside = 0, outside = 0;
        for (int py = 0; py < side; ++py) {
            for (int px = 0; px < side; ++px) {
                // Signed distance from the pixel's centre to the expected outline, scaled to
                // pixels; the checks below take a negative value as inside.
                const double distance =
                    rounded_rectangle_distance((px + 0.5) / pixels_per_unit,
                                               (py + 0.5) / pixels_per_unit, c.x, c.y, c.width,
                                               c.height, c.radius) *
                    pixels_per_unit;
                const Rgba p = pixel_at(image, px, py);
                // Pixels within half a diagonal of the outline may be partly covered and are left
                // unchecked; every other pixel must be wholly filled with the exact colour or have
                // zero alpha.
                if (distance < -half_pixel_diagonal) {
                    ++inside;
                    EXPECT_EQ(p, (Rgba{0xCC, 0x33, 0x33, 255}))
                        << c.attributes << " at " << px << "," << py;
                } else if (distance > half_pixel_diagonal) {
                    ++outside;
                    EXPECT_EQ(p[3], 0) << c.attributes << " at " << px << "," << py;
                }
            }
        }
        // A guard that the checks above saw enough of each side; the 80 by 80 image has 6400
        // pixels.
        EXPECT_GT(inside, 1000) << c.attributes;
        EXPECT_GT(outside, 1000) << c.attributes;
        // The corner pixel itself shows whether the corner is rounded at all.
        EXPECT_EQ(pixel_under(image, c.x + 0.1, c.y + 0.1)[3], c.radius > 0 ? 0 : 255)
            << c.attributes;
    }

    // Unequal radii give quarter ellipses, 8 wide and 4 high: points a circle of either
    // radius would put on the other side.
    const RgbaImage image =
        draw_square(R"(<rect x="2" y="2" width="16" height="12" rx="8" ry="4"/>)");
    struct Probe {
        double x, y;
        bool filled;
    };
    // Worked for two probes: (3.5,3) gives ((3.5 − 10)/8)² + ((3 − 6)/4)² = 1.22, outside the
    // ellipse, though a circle of radius 4 about (6,6) holds it (15.25 < 16); (2.5,5.5) gives
    // 0.89, inside, though a circle of radius 8 about (10,10) misses it (76.5 > 64).
    const Probe probes[] = {{2.5, 5.5, true},  {17.5, 5.5, true},  {2.5, 10.5, true},
                            {3.5, 3.0, false}, {16.5, 3.0, false}, {3.5, 13.0, false}};
    for (const Probe& probe : probes)
        EXPECT_EQ(pixel_under(image, probe.x, probe.y)[3], probe.filled ? 255 : 0)
            << probe.x << "," << probe.y;
}

TEST(SvgRaster, StrokesCoverHalfTheirWidthAroundTheLine) {
    struct Case {
        const char* data;
        const char* cap;
        double area; // in square units, for a width of 2
    };
    const double pi = std::numbers::pi;
    // Areas for the closed square: the band's outer edge is 14 by 14 = 196, less four corner
    // pieces of 1 − π/4 each cut off by the round joins, less the 10 by 10 hole inside.
    const Case cases[] = {
        {"M4 10 H16", "butt", 24},
        {"M4 10 H16", "round", 24 + pi},
        {"M4 4 L16 16", "round", 2 * 12 * std::sqrt(2.0) + pi},
        {"M4 10 H10 H16", "butt", 24},        // a corner-less join adds nothing
        // A right-angled corner: the two bands overlap in a unit square, of which the
        // joining disc holds a quarter; edges fall inside pixels.
        {"M4 4.1 H16.1 V16", "round", 48 + pi + pi / 4 - 1},
        {"M4 4.1 H16.1 V16", "butt", 47 + pi / 4},
        {"M4 10 H10 M10 10 H16", "butt", 24}, // butt ends meet without a gap or overlap
        {"M10 10 Z", "round", pi},            // a zero-length subpath shows its round caps
        {"M10 10 Z", "butt", 0},              // and nothing with butt caps
        {"M4 4 H16 V16 H4 Z", "butt", 196 - (4 - pi) - 100}, // closed: round joins, no caps
        {"M4 4 H16 V16 H4 Z", "round", 196 - (4 - pi) - 100},
    };
    // The tolerance grows with the area: an area of 24 allows 0.068, the zero-area case 0.02.
    for (const Case& c : cases) {
        const RgbaImage image =
            draw_square(std::string(R"(<path fill="none" stroke="#102030" stroke-width="2" )") +
                        "stroke-linecap=\"" + c.cap + "\" d=\"" + c.data + "\"/>");
        // Sixteen sample rows a pixel measure an area to well within a fifth of a percent.
        EXPECT_NEAR(covered_area(image), c.area, 0.002 * c.area + 0.02) << c.data << " " << c.cap;
    }

    // Along the horizontal line: covered up to a unit either side, and beyond its end
    // only where a round cap reaches.
    for (const char* cap : {"butt", "round"}) {
        const RgbaImage image =
            draw_square(std::string(R"(<path stroke="#102030" stroke-width="2" )") +
                        "stroke-linecap=\"" + cap + "\" d=\"M4 10 H16\"/>");
        // The path has no fill attribute, but a single straight line encloses nothing to fill, so
        // only the stroke should show.
        const bool round = std::string(cap) == "round";
        // Probes near both ends and the middle: row 9.0 (pixel 36) and row 10.8 (pixel 43) lie
        // wholly inside the band from 9 to 11, rows 8.7 and 11.3 wholly outside it.
        for (const double x : {4.1, 10.0, 15.9}) {
            EXPECT_EQ(pixel_under(image, x, 9.0), (Rgba{0x10, 0x20, 0x30, 255})) << cap << " " << x;
            EXPECT_EQ(pixel_under(image, x, 10.8)[3], 255) << cap << " " << x;
            EXPECT_EQ(pixel_under(image, x, 8.7)[3], 0) << cap << " " << x;
            EXPECT_EQ(pixel_under(image, x, 11.3)[3], 0) << cap << " " << x;
        }
        // Column 16.3 spans 16.25 to 16.5, within a radius of 1 of the end at (16,10), so it is
        // covered only when the cap is round; column 17.3 starts beyond that radius for either
        // cap.
        EXPECT_EQ(pixel_under(image, 16.3, 10.0)[3], round ? 255 : 0) << cap;
        EXPECT_EQ(pixel_under(image, 3.5, 9.8)[3], round ? 255 : 0) << cap;
        EXPECT_EQ(pixel_under(image, 17.3, 10.0)[3], 0) << cap;
    }
}

TEST(SvgRaster, OverlapsFillByTheNonzeroRule) {
    struct Probe {
        double x, y;
        bool filled;
    };
    struct Case {
        const char* what;
        const char* data;
        std::vector<Probe> probes;
    };
    // Under the nonzero rule: squares wound the same way overlap with winding 2 and stay filled;
    // the reversed square cancels to 0 in the overlap; the star's middle is wound twice and
    // filled, which even-odd would leave empty.
    const Case cases[] = {
        {"two squares drawn the same way round",
         "M2 2 H12 V12 H2 Z M8 8 H18 V18 H8 Z",
         {{5, 5, true}, {10, 10, true}, {15, 15, true}, {15, 5, false}, {5, 15, false}}},
        {"the second square drawn the other way round",
         "M2 2 H12 V12 H2 Z M8 8 V18 H18 V8 Z",
         {{5, 5, true}, {10, 10, false}, {15, 15, true}, {15, 5, false}}},
        {"a star crossing itself",
         "M10 1 L15.3 17.3 L1.4 7.2 L18.6 7.2 L4.7 17.3 Z",
         {{10, 10, true},
          {10, 4, true},
          {4, 8, true},
          {16, 8, true},
          {10, 16, false},
          {2, 2, false}}},
        {"a shape that winds twice",
         "M2 2 H18 V18 H2 Z M2 2 H18 V18 H2 Z",
         {{10, 10, true}, {1, 10, false}}},
    };
    // Filled probes must show the exact fill colour and empty ones all-zero bytes.
    for (const Case& c : cases) {
        const RgbaImage image = draw_square(filled_path(c.data));
        for (const Probe& probe : c.probes)
            EXPECT_EQ(pixel_under(image, probe.x, probe.y),
                      probe.filled ? (Rgba{0x33, 0x66, 0xCC, 255}) : (Rgba{}))
                << c.what << " at " << probe.x << "," << probe.y;
    }
}

TEST(SvgRaster, EdgePixelsGetTheCoveredShareAsAlphaAndKeepTheirColour) {
    struct Case {
        const char* shape;
        int x, y;  // a pixel the edge crosses
        int alpha; // its share of 255
    };
    // Expected alphas: a 5.5 wide rect covers half of column 5, 255 · 0.5 = 127.5; a height of
    // 5.25 or a start at x 2.75 leaves a quarter, 63.75; both are within one of the table.
    const Case cases[] = {
        {R"(<rect width="5.5" height="20"/>)", 5, 10, 128},
        {R"(<rect width="20" height="5.25"/>)", 10, 5, 64},
        {R"(<rect x="2.75" y="1" width="10" height="10"/>)", 2, 5, 64},
        {R"(<path d="M0 0 L20 20 H0 Z"/>)", 7, 7, 128}, // the diagonal halves the pixels it crosses
    };
    for (const Case& c : cases) {
        // One unit a pixel here.
        const std::string svg = in_square(std::string(R"(<g fill="#3366cc">)") + c.shape + "</g>");
        // 20 pixels for 20 units, so each pixel is one unit of the view box.
        const RgbaImage image = rasterize_svg(svg, 20, 20);
        const Rgba p = pixel_at(image, c.x, c.y);
        // Straight alpha means a partly covered pixel keeps the full fill colour and only its
        // alpha drops; premultiplied values would scale the channels by the coverage.
        EXPECT_NEAR(p[3], c.alpha, 1) << c.shape;
        EXPECT_NEAR(p[0], 0x33, 1) << c.shape;
        EXPECT_NEAR(p[1], 0x66, 1) << c.shape;
        EXPECT_NEAR(p[2], 0xCC, 1) << c.shape;
    }
}

TEST(SvgRaster, LaterShapesComposeOverEarlierOnesInStraightAlpha) {
    const RgbaImage image =
        draw_square(R"(<rect width="10" height="10" fill="#f00"/>)"
                    R"(<rect x="10" width="10" height="10" fill="#ff8000" fill-opacity="0.5"/>)"
                    R"(<rect x="5" width="10" height="20" fill="#00f" fill-opacity="0.5"/>)"
                    R"(<rect y="15" width="5" height="5" fill="#00f" stroke="#0f0"/>)");
    struct Probe {
        double x, y;
        Rgba colour;
    };
    // Straight-alpha compositing of half blue over half orange: alpha 0.5 + 0.5 · 0.5 = 0.75, so
    // 191; red (0.25 · 255) / 0.75 = 85, green (0.25 · 128) / 0.75 ≈ 43, blue (0.5 · 255) / 0.75 =
    // 170. Over opaque red, half blue gives 127.5 for both red and blue.
    const Probe probes[] = {
        {2, 2, {255, 0, 0, 255}},      // red alone
        {7, 2, {128, 0, 128, 255}},    // half blue over red
        {12, 2, {85, 43, 170, 191}},   // half blue over half orange: alpha 0.75, blue weighs twice
        {17, 2, {255, 128, 0, 128}},   // half orange alone
        {7, 12, {0, 0, 255, 128}},     // half blue alone
        {2.5, 17.5, {0, 0, 255, 255}}, // a fill inside its stroke
        {2.5, 15, {0, 255, 0, 255}},   // the stroke over the fill's edge
    };
    // The last rect's stroke has the default width of one unit, centred on its edges, so at y 15
    // it covers 14.5 to 15.5, while (2.5,17.5) lies inside the fill only.
    for (const Probe& probe : probes) {
        const Rgba p = pixel_under(image, probe.x, probe.y);
        // Each channel may differ by one for rounding.
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(p[channel], probe.colour[channel], 1)
                << probe.x << "," << probe.y << " channel " << channel;
    }
}

TEST(SvgRaster, ADocumentOutsideTheSubsetDrawsNothingWhereItsSupportedFormDraws) {
    struct Case {
        const char* what;
        std::string unusable;
        std::string usable;
    };
    const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">)";
    // Without a fill the rect draws black, the default, so each usable form leaves visible pixels.
    const std::string rect = R"(<rect width="10" height="10"/>)";
    // Several cases pair a faulty detail with a valid shape, such as the negative width beside a 5
    // by 5 rect or the second root; the whole document must then draw nothing, not just skip the
    // faulty part.
    const Case cases[] = {
        {"no view box nor size", R"(<svg xmlns="http://www.w3.org/2000/svg">)" + rect + "</svg>",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">)" + rect + "</svg>"},
        {"a view box without area", R"(<svg viewBox="0 0 0 20">)" + rect + "</svg>",
         R"(<svg viewBox="0 0 20 20">)" + rect + "</svg>"},
        {"units on the size", R"(<svg width="20px" height="20px">)" + rect + "</svg>",
         R"(<svg width="20" height="20">)" + rect + "</svg>"},
        {"a root that is no svg", "<g>" + rect + "</g>", open + rect + "</svg>"},
        {"an unclosed root", open + rect, open + rect + "</svg>"},
        {"an end tag that does not match", open + "<g>" + rect + "</svg></g>",
         open + "<g>" + rect + "</g></svg>"},
        {"a second root", open + rect + "</svg>" + open + "</svg>", open + rect + "</svg>"},
        {"a nested svg", open + R"(<svg viewBox="0 0 10 10">)" + rect + "</svg></svg>",
         open + rect + "</svg>"},
        {"an unfinished comment", open + rect + "<!-- </svg>", open + rect + "<!-- --></svg>"},
        {"an unquoted attribute", open + "<rect width=10 height=10/></svg>",
         open + rect + "</svg>"},
        {"a colour by name", open + R"(<rect width="10" height="10" fill="red"/></svg>)",
         open + R"(<rect width="10" height="10" fill="#f00"/></svg>)"},
        {"a rotation", open + R"-(<g transform="rotate(45)">)-" + rect + "</g></svg>",
         open + R"-(<g transform="scale(1)">)-" + rect + "</g></svg>"},
        {"a transform with too many numbers",
         open + R"-(<g transform="translate(1 2 3)">)-" + rect + "</g></svg>",
         open + R"-(<g transform="translate(1 2)">)-" + rect + "</g></svg>"},
        {"an arc in path data", open + R"(<path d="M0 0 H10 A5 5 0 0 1 0 0 Z"/></svg>)",
         open + R"(<path d="M0 0 H10 V10 Z"/></svg>)"},
        {"path data cut short", open + R"(<path d="M0 0 H10 V10 L0"/></svg>)",
         open + R"(<path d="M0 0 H10 V10 L0 10"/></svg>)"},
        {"path data not starting with a move", open + R"(<path d="L0 0 H10 V10 Z"/></svg>)",
         open + R"(<path d="M0 0 H10 V10 Z"/></svg>)"},
        {"square caps",
         open + R"(<path d="M2 5 H18" stroke="#000" stroke-linecap="square"/></svg>)",
         open + R"(<path d="M2 5 H18" stroke="#000" stroke-linecap="butt"/></svg>)"},
        {"a negative width",
         open + R"(<rect width="-10" height="10"/><rect width="5" height="5"/></svg>)",
         open + R"(<rect width="0" height="10"/><rect width="5" height="5"/></svg>)"},
        {"an opacity that is no number",
         open + R"(<rect width="10" height="10" fill-opacity="half"/></svg>)",
         open + R"(<rect width="10" height="10" fill-opacity="0.5"/></svg>)"},
    };
    // The usable form must draw something, which shows that the unusable one is blank because of
    // the named detail and not because the case draws nothing anyway.
    for (const Case& c : cases) {
        EXPECT_TRUE(fully_transparent(rasterize_svg(c.unusable, side, side))) << c.what;
        EXPECT_FALSE(fully_transparent(rasterize_svg(c.usable, side, side)))
            << c.what << ", written as we draw it";
    }
}

} // namespace
} // namespace dravelo
