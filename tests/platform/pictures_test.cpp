// Our six pictures as SDL2_image draws them, at the sizes the screens use and larger:
// each part where its document puts it, in its colour, with clear space around it.
//
// Drawn shapes are judged by what they mean, never by exact bytes: a pixel whose centre
// lies more than half a pixel's diagonal inside a shape is opaque, one that far outside
// is clear, and the pixels on the edge between are left to the library's anti-aliasing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "assets/assets.h"
#include "platform/image_decode.h"
#include "platform/sdl_window_shell.h"
#include "support/distances.h"
#include "support/pixels.h"
#include "ui/images.h"

namespace dravelo {
namespace {

using testing::half_pixel_diagonal;
using testing::pixel_at;
using testing::Rgba;

struct Size {
    int width, height;
};

// A picture drawn at a size, with its pixels per view box unit: the view box is scaled
// alike both ways, by the smaller ratio.
struct Drawn {
    RgbaImage image;
    double scale = 0;
};

Drawn draw(const SvgPicture& picture, Size size) {
    std::string error;
    std::optional<RgbaImage> image = rasterize_svg(picture.svg, size.width, size.height, error);
    if (!image) {
        ADD_FAILURE() << picture.id << " at " << size.width << "x" << size.height << ": " << error;
        image = RgbaImage{size.width, size.height,
                          std::vector<std::uint8_t>(std::size_t(size.width) * size.height * 4)};
    }
    return {std::move(*image),
            std::min(size.width / double(picture.width), size.height / double(picture.height))};
}

// The pixel under a point of the view box.
Rgba pixel_under(const Drawn& drawn, double x, double y) {
    return pixel_at(drawn.image, static_cast<int>(x * drawn.scale),
                    static_cast<int>(y * drawn.scale));
}

// A rectangle of the view box and what the pixels wholly inside it show.
struct Region {
    const char* what;
    double left, top, right, bottom;
    Rgba colour;
};

bool clear_pixel(const Rgba& p) {
    return p[3] == 0; // a clear pixel's colour is its neighbours', and means nothing
}

// Checks the pixels lying wholly inside the region; returns how many there were.
int expect_region(const Drawn& drawn, const Region& region) {
    int checked = 0;
    for (int y = 0; y < drawn.image.height; ++y) {
        for (int x = 0; x < drawn.image.width; ++x) {
            if (x < region.left * drawn.scale || x + 1 > region.right * drawn.scale ||
                y < region.top * drawn.scale || y + 1 > region.bottom * drawn.scale)
                continue;
            ++checked;
            const Rgba p = pixel_at(drawn.image, x, y);
            if (region.colour[3] == 0)
                EXPECT_TRUE(clear_pixel(p)) << region.what << " at " << x << "," << y;
            else
                EXPECT_EQ(p, region.colour) << region.what << " at " << x << "," << y;
        }
    }
    return checked;
}

// A point of the view box and the colour of the pixel under it.
struct Probe {
    const char* what;
    double x, y;
    Rgba colour;
};

void expect_probe(const Drawn& drawn, const Probe& probe) {
    const Rgba p = pixel_under(drawn, probe.x, probe.y);
    if (probe.colour[3] == 0)
        EXPECT_TRUE(clear_pixel(p)) << probe.what;
    else
        EXPECT_EQ(p, probe.colour) << probe.what;
}

constexpr Rgba blue{0x33, 0x80, 0xCC, 255};
constexpr Rgba orange{0xCC, 0x80, 0x1A, 255};
constexpr Rgba green{0x33, 0xB3, 0x4D, 255};
constexpr Rgba red{0xCC, 0x33, 0x33, 255};
constexpr Rgba light{0xF5, 0xF5, 0xFA, 255};
constexpr Rgba clear{0, 0, 0, 0};

// A partly covered pixel of a one-coloured picture keeps the colour itself (straight
// alpha, as the textures are blended), where premultiplied colour would be darker in
// proportion to alpha. The library composes each shape in premultiplied colour,
// rounding down, and divides alpha out at the end, rounding down again: each of the up
// to two shapes over a pixel may lose one step of 255 before the division, worth
// 255 / alpha after it.
void expect_straight_colour(const Rgba& p, const Rgba& colour, int x, int y) {
    if (p[3] == 0)
        return;
    const double tolerance = 1.0 + 2 * 255.0 / p[3];
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(p[channel], colour[channel], tolerance)
            << x << "," << y << " channel " << channel << " alpha " << p[3];
}

// The scales the program draws at: DRAVELO_SCALE and the others are kept within 0.5 to 4.
constexpr float pixel_scales[] = {0.5f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.5f, 3.0f, 4.0f};

TEST(Pictures, EveryPictureDrawsAtEverySizeAndScaleTheProgramUses) {
    const std::vector<PictureUse> uses = pictures_in_use();
    ASSERT_EQ(uses.size(), 8u);
    for (const float scale : pixel_scales) {
        const std::vector<RasterisedPicture> drawn = rasterise_pictures(uses, scale);
        ASSERT_EQ(drawn.size(), uses.size());
        for (std::size_t i = 0; i < uses.size(); ++i) {
            const PictureUse& use = uses[i];
            const int width = std::max(1, static_cast<int>(std::lround(use.size.x * scale)));
            const int height = std::max(1, static_cast<int>(std::lround(use.size.y * scale)));
            SCOPED_TRACE(::testing::Message()
                         << use.picture.id << " at " << width << "x" << height);
            std::string error;
            EXPECT_TRUE(rasterize_svg(use.picture.svg, width, height, error)) << error;

            const RgbaImage& image = drawn[i].image;
            EXPECT_EQ(drawn[i].key, std::string(use.picture.id) + "@" + std::to_string(width) +
                                        "x" + std::to_string(height));
            ASSERT_EQ(image.width, width);
            ASSERT_EQ(image.height, height);
            ASSERT_EQ(image.pixels.size(), std::size_t(width) * height * 4);
            int covered = 0, clear_pixels = 0;
            for (std::size_t at = 3; at < image.pixels.size(); at += 4) {
                covered += image.pixels[at] >= 128;
                clear_pixels += image.pixels[at] == 0;
            }
            // Even the thinnest, a 9-pixel arrow, covers a twentieth of its pixels; even
            // the icon, a rounded square, leaves its corners clear.
            EXPECT_GE(covered, std::max(4, width * height / 20));
            EXPECT_GT(clear_pixels, 0);
        }
    }
}

// Points well inside the two slanted bars (upper orange, lower green), in the logo's units.
const Probe logo_slanted_bars[] = {
    {"orange, upper end", 230, 200, orange}, {"orange, middle", 291, 271, orange},
    {"orange, lower end", 350, 330, orange}, {"green, upper end", 230, 350, green},
    {"green, middle", 291, 421, green},      {"green, lower end", 350, 480, green},
};

TEST(Pictures, LogoBarsStandWhereTheirPathsPutThemWithClearSpaceBetween) {
    // The straight-sided parts of the upright bars, away from their rounded ends.
    const Region regions[] = {
        {"blue bar", 94, 132.5, 193, 577.5, blue},
        {"red bar", 389, 132.5, 488, 577.5, red},
        {"left of the bars", 0, 0, 90, 627, clear},
        {"right of the bars", 492, 0, 572, 627, clear},
        {"below the bars", 0, 594, 572, 627, clear},
        {"between the tilde and the bars", 0, 84, 572, 116, clear},
    };
    // Gaps narrower than a pixel at the panel's size.
    const Region narrow_gaps[] = {
        {"between the blue bar and the slanted ones", 195, 100, 204, 627, clear},
        {"between the slanted bars and the red bar", 378, 100, 387, 627, clear},
    };
    // The panel's size at scales 1 and 2, and one far larger.
    for (const Size size : {Size{58, 64}, Size{117, 128}, Size{467, 512}}) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        const Drawn logo = draw(logo_picture(), size);
        for (const Region& region : regions)
            EXPECT_GT(expect_region(logo, region), 0) << region.what;
        for (const Region& region : narrow_gaps) {
            const int checked = expect_region(logo, region);
            if (size.height >= 512) {
                EXPECT_GT(checked, 0) << region.what;
            }
        }
        for (const Probe& probe : logo_slanted_bars)
            expect_probe(logo, probe);
    }
}

TEST(Pictures, LogoTildeIsALightStrokeAlongItsCurveWithRoundEnds) {
    // Its two ends and the joints between its three curves lie on the line.
    const Probe on_the_line[] = {
        {"left end", 223.5, 58.5, light},
        {"first joint", 270.5, 39.5, light},
        {"second joint", 312.5, 64, light},
        {"right end", 358.5, 36.5, light},
    };
    // Finer than a pixel at the panel's size.
    const Probe at_large_size[] = {
        {"inside the left end's round cap", 213.5, 58.5, light},
        {"beyond the left cap", 205, 58.5, clear},
        {"beyond the right cap", 377, 36.5, clear},
        {"under the first curve", 247, 70, clear},
        {"above the second curve", 292, 30, clear},
    };
    for (const Size size : {Size{58, 64}, Size{467, 512}}) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        const Drawn logo = draw(logo_picture(), size);
        // At the panel's size the line is under three pixels wide, so its pixels are partly
        // covered.
        const int least_alpha = size.height >= 512 ? 255 : 128;
        for (const Probe& probe : on_the_line) {
            const Rgba p = pixel_under(logo, probe.x, probe.y);
            EXPECT_GE(p[3], least_alpha) << probe.what;
            expect_straight_colour(p, probe.colour, static_cast<int>(probe.x * logo.scale),
                                   static_cast<int>(probe.y * logo.scale));
        }
        if (size.height >= 512) {
            for (const Probe& probe : at_large_size)
                expect_probe(logo, probe);
        }
    }
}

TEST(Pictures, IconIsAnOpaqueRoundedSquareWithTheLogoPlacedByItsGroupTransform) {
    // The logo's points through translate(101.5,86.5) scale(0.54).
    const auto placed = [](Probe probe) {
        return Probe{probe.what, 101.5 + 0.54 * probe.x, 86.5 + 0.54 * probe.y, probe.colour};
    };
    std::vector<Probe> probes = {placed({"blue bar", 143.5, 355, blue}),
                                 placed({"red bar", 438.5, 355, red}),
                                 {"background left", 40, 256, {0x0D, 0x0D, 0x12, 255}},
                                 {"background below", 256, 470, {0x0D, 0x0D, 0x12, 255}},
                                 {"background top right", 470, 40, {0x0D, 0x0D, 0x12, 255}}};
    for (const Probe& probe : logo_slanted_bars)
        probes.push_back(placed(probe));

    // The full-screen bar's size at scales 1 and 2, the window icon's and a large one.
    for (const int side : {56, 112, 256, 512}) {
        SCOPED_TRACE(::testing::Message() << side << " pixels");
        const Drawn icon = draw(icon_picture(), {side, side});
        const double scale = icon.scale;
        int inside = 0, outside = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const double distance =
                    testing::rounded_rectangle_distance((x + 0.5) / scale, (y + 0.5) / scale, 0, 0,
                                                        512, 512, 96) *
                    scale;
                const Rgba p = pixel_at(icon.image, x, y);
                if (distance < -half_pixel_diagonal) {
                    ++inside;
                    EXPECT_EQ(p[3], 255) << x << "," << y;
                } else if (distance > half_pixel_diagonal) {
                    ++outside;
                    EXPECT_TRUE(clear_pixel(p)) << x << "," << y;
                }
            }
        }
        EXPECT_GT(inside, side * side * 9 / 10);
        EXPECT_GT(outside, 0) << "the corners are cut";

        for (const Probe& probe : probes)
            expect_probe(icon, probe);
        // The tilde is under two pixels wide at the top bar's size: lighter than the
        // background there.
        const Probe tilde = placed({"tilde", 270.5, 39.5, light});
        const Rgba shown = pixel_under(icon, tilde.x, tilde.y);
        EXPECT_GE(shown[0], side >= 256 ? 0xF5 : 0x80);
    }
}

// assets/icon.png, the window's icon, was drawn by the rasteriser before SDL2_image and is
// kept as it was. SDL2_image draws the same picture: the two differ only along edges,
// where the libraries share a pixel's coverage out differently (nanosvg samples five
// rows a pixel). Compared with colour weighted by alpha, so that the colour of clear
// pixels does not count.
TEST(Pictures, TheCommittedIconPngIsTheIconSvgAsSdlImageDrawsItButForEdges) {
    std::string error;
    const std::optional<RgbaImage> png = decode_png(assets::icon_png, error);
    ASSERT_TRUE(png) << error;
    const Drawn drawn = draw(icon_picture(), {png->width, png->height});
    ASSERT_EQ(drawn.image.pixels.size(), png->pixels.size());
    double total = 0;
    int edge_pixels = 0;
    for (int y = 0; y < png->height; ++y) {
        for (int x = 0; x < png->width; ++x) {
            const Rgba a = pixel_at(drawn.image, x, y), b = pixel_at(*png, x, y);
            int largest = std::abs(a[3] - b[3]);
            for (int channel = 0; channel < 3; ++channel)
                largest = std::max(largest, std::abs(a[channel] * a[3] - b[channel] * b[3]) / 255);
            total += largest;
            edge_pixels += largest > 4;
        }
    }
    const int pixels = png->width * png->height;
    EXPECT_LE(total / pixels, 0.5) << "mean difference, of 255";
    EXPECT_LE(edge_pixels, pixels / 50) << "pixels more than 4 of 255 apart";
}

// A stroke of half-width `half_width` along polylines, around an optional filled polygon.
struct Outline {
    std::vector<std::vector<std::pair<double, double>>> lines;
    std::vector<std::pair<double, double>> filled; // closed; empty when nothing is filled
    double half_width = 0;
};

bool inside_polygon(const std::vector<std::pair<double, double>>& polygon, double x, double y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto [xi, yi] = polygon[i];
        const auto [xj, yj] = polygon[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

// Signed distance from a point to the outline's painted area, in view box units: the
// nearer of the stroke and the fill. Where a pixel is partly under each, but wholly
// under neither, the two are composed one over the other and may leave it short of
// opaque, as in every rasteriser that draws a fill and its stroke in turn.
double painted_distance(const Outline& outline, double x, double y) {
    const auto nearest_on = [x, y](const std::vector<std::pair<double, double>>& points,
                                   bool closed) {
        double nearest = 1e9;
        const std::size_t segments = closed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const auto [x0, y0] = points[i];
            const auto [x1, y1] = points[(i + 1) % points.size()];
            nearest = std::min(nearest, testing::segment_distance(x, y, x0, y0, x1, y1));
        }
        return nearest;
    };
    double to_lines = 1e9;
    for (const auto& line : outline.lines)
        to_lines = std::min(to_lines, nearest_on(line, false));
    if (outline.filled.empty())
        return to_lines - outline.half_width;
    const double to_edge = nearest_on(outline.filled, true);
    const double stroke = std::min(to_lines, to_edge) - outline.half_width;
    const double fill = inside_polygon(outline.filled, x, y) ? -to_edge : to_edge;
    return std::min(stroke, fill);
}

// Distance from a point to the middle of the nearest stroked line, in view box units.
double line_distance(const Outline& outline, double x, double y) {
    double nearest = 1e9;
    const auto along = [&](const std::vector<std::pair<double, double>>& points, bool closed) {
        const std::size_t segments = closed ? points.size() : points.size() - 1;
        for (std::size_t i = 0; i < segments; ++i) {
            const auto [x0, y0] = points[i];
            const auto [x1, y1] = points[(i + 1) % points.size()];
            nearest = std::min(nearest, testing::segment_distance(x, y, x0, y0, x1, y1));
        }
    };
    for (const auto& line : outline.lines)
        along(line, false);
    if (!outline.filled.empty())
        along(outline.filled, true);
    return nearest;
}

// A cubic curve as a polyline of many short pieces: far finer than a pixel.
std::vector<std::pair<double, double>> cubic(double x0, double y0, double x1, double y1, double x2,
                                             double y2, double x3, double y3) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 64; ++i) {
        const double t = i / 64.0, u = 1 - t;
        points.emplace_back(
            u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3,
            u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3);
    }
    return points;
}

struct OutlinedPicture {
    const char* name;
    SvgPicture picture;
    Outline outline;
};

// The four pictures of light lines in a 24-unit square, with round ends and joins.
std::vector<OutlinedPicture> outlined_pictures() {
    const auto segment = [](double x0, double y0, double x1, double y1) {
        return std::vector<std::pair<double, double>>{{x0, y0}, {x1, y1}};
    };
    return {
        {"left arrow",
         arrow_left_picture(),
         {{segment(19, 12, 5, 12), {{12, 19}, {5, 12}, {12, 5}}}, {}, 1.1}},
        {"right arrow",
         arrow_right_picture(),
         {{segment(5, 12, 19, 12), {{12, 5}, {19, 12}, {12, 19}}}, {}, 1.1}},
        {"shuffle",
         shuffle_picture(),
         {{{{16, 3}, {21, 3}, {21, 8}},
           segment(4, 20, 21, 3),
           {{21, 16}, {21, 21}, {16, 21}},
           segment(15, 15, 21, 21),
           segment(4, 4, 9, 9)},
          {},
          1.1}},
        // The speaker's body is filled and stroked; its two sound waves are stroked.
        {"speaker",
         speaker_picture(),
         {{cubic(15.5, 9.5, 16.7, 10.9, 16.7, 13.1, 15.5, 14.5),
           cubic(18.5, 6.5, 21.5, 9.6, 21.5, 14.4, 18.5, 17.5)},
          {{3, 9.5}, {7, 9.5}, {12, 5.5}, {12, 18.5}, {7, 14.5}, {3, 14.5}},
          1.0}},
    };
}

// Curves and round ends are drawn as straight pieces within a quarter pixel of the
// curve (nanosvg's tolerance): a pixel that close to an edge may be partly covered
// either way.
constexpr double flattening_allowance = 0.25;
// A shape is drawn in pieces (a stroke's segments, joins and ends) whose coverage is
// added up in fixed point: a pixel wholly inside may fall a few steps of 255 short.
constexpr int opaque = 250;

TEST(Pictures, LinePicturesCoverTheirLinesAndNothingElseInOneColour) {
    for (const OutlinedPicture& outlined : outlined_pictures()) {
        // The sizes of the navigation, exit and speaker buttons at scales 0.5 to 4.
        for (const int side : {9, 14, 16, 18, 20, 21, 28, 36, 48, 72}) {
            SCOPED_TRACE(::testing::Message() << outlined.name << " at " << side << " pixels");
            const Drawn drawn = draw(outlined.picture, {side, side});
            const double scale = drawn.scale;
            const double margin = half_pixel_diagonal + flattening_allowance;
            const double stroke_pixels = 2 * outlined.outline.half_width * scale;
            int near = 0, within = 0, beyond = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    const double ux = (x + 0.5) / scale, uy = (y + 0.5) / scale;
                    // From the pixel's centre to the painted area, in pixels; negative inside.
                    const double distance = painted_distance(outlined.outline, ux, uy) * scale;
                    const Rgba p = pixel_at(drawn.image, x, y);
                    expect_straight_colour(p, light, x, y);
                    if (distance < -margin) {
                        ++within;
                        EXPECT_GE(p[3], opaque) << x << "," << y;
                    } else if (distance > margin) {
                        ++beyond;
                        EXPECT_TRUE(clear_pixel(p)) << x << "," << y;
                    }
                    // A line at least 1.4 pixels wide whose middle passes within half a
                    // pixel of the pixel's centre covers much of the pixel, ends included.
                    if (stroke_pixels >= 1.4 &&
                        line_distance(outlined.outline, ux, uy) * scale <= 0.5) {
                        ++near;
                        EXPECT_GE(p[3], 100) << x << "," << y;
                    }
                }
            }
            if (stroke_pixels >= 1.4) {
                EXPECT_GT(near, side);
            }
            EXPECT_GT(beyond, side * side / 4);
            if (stroke_pixels > 3) {
                EXPECT_GT(within, side);
            }
        }
    }
}

// Columns of the view box, in its units.
struct Columns {
    double from, to;
};

// The alpha of every pixel whose centre lies in the columns, summed.
int coverage_in(const Drawn& drawn, Columns columns) {
    int total = 0;
    for (int y = 0; y < drawn.image.height; ++y)
        for (int x = 0; x < drawn.image.width; ++x)
            if ((x + 0.5) / drawn.scale >= columns.from && (x + 0.5) / drawn.scale < columns.to)
                total += pixel_at(drawn.image, x, y)[3];
    return total;
}

// An arrow's head is on the side it points to: its chevron puts far more paint in the
// six columns at its tip (from 3 to 9 units) than the shaft alone does in the six at
// the other end (from 15 to 21).
TEST(Pictures, EachArrowPointsItsWay) {
    for (const int side : {9, 16, 18, 36}) {
        SCOPED_TRACE(::testing::Message() << side << " pixels");
        const Drawn left = draw(arrow_left_picture(), {side, side});
        const Drawn right = draw(arrow_right_picture(), {side, side});
        const Columns left_end{3, 9}, right_end{15, 21};
        EXPECT_GT(coverage_in(left, left_end), 2 * coverage_in(left, right_end));
        EXPECT_GT(coverage_in(right, right_end), 2 * coverage_in(right, left_end));
    }
}

TEST(Pictures, RightArrowIsTheLeftArrowMirrored) {
    for (const int side : {16, 18, 48}) {
        const Drawn left = draw(arrow_left_picture(), {side, side});
        const Drawn right = draw(arrow_right_picture(), {side, side});
        int largest = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                largest = std::max(largest, std::abs(pixel_at(left.image, x, y)[3] -
                                                     pixel_at(right.image, side - 1 - x, y)[3]));
        // Mirroring moves where the 5 sample rows of a pixel fall on a slanted edge.
        EXPECT_LE(largest, 26) << side;
    }
}

// Alpha of the large image averaged over each block of `factor` × `factor` pixels,
// against the small image's alpha.
struct AlphaDifference {
    double mean = 0;
    int largest = 0;
};

AlphaDifference alpha_against_reduced(const RgbaImage& small, const RgbaImage& large, int factor) {
    AlphaDifference difference;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            int sum = 0;
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx)
                    sum += pixel_at(large, x * factor + dx, y * factor + dy)[3];
            const int reduced = (sum + factor * factor / 2) / (factor * factor);
            const int apart = std::abs(reduced - pixel_at(small, x, y)[3]);
            difference.mean += apart;
            difference.largest = std::max(difference.largest, apart);
        }
    }
    difference.mean /= small.width * small.height;
    return difference;
}

// The image moved right by one pixel, its first column left clear.
RgbaImage moved_right(const RgbaImage& image) {
    RgbaImage moved{image.width, image.height, std::vector<std::uint8_t>(image.pixels.size())};
    for (int y = 0; y < image.height; ++y)
        for (int x = 1; x < image.width; ++x)
            for (int channel = 0; channel < 4; ++channel)
                moved.pixels[(std::size_t(y) * image.width + x) * 4 + channel] =
                    image.pixels[(std::size_t(y) * image.width + x - 1) * 4 + channel];
    return moved;
}

// Four times the size is the same shape in sixteen times the pixels: each block of 4 × 4
// covers what the pixel of the small image does. The small image's edges are sampled
// coarser (five rows a pixel), and where the speaker's fill and its stroke each cover
// part of a pixel they are composed one over the other, so some edge pixels differ by up
// to 99 of 255 (the speaker at 14 pixels); on average they agree within 5 of 255. The
// same picture moved by a single pixel is farther apart than that.
TEST(Pictures, FourTimesTheSizeIsTheSameShapeAtSixteenTimesThePixels) {
    constexpr double mean_tolerance = 6;
    constexpr int largest_tolerance = 112; // under half of full alpha
    struct Case {
        SvgPicture picture;
        Size small;
    };
    const Case cases[] = {
        {icon_picture(), {56, 56}},       {logo_picture(), {58, 64}},
        {arrow_left_picture(), {18, 18}}, {arrow_right_picture(), {18, 18}},
        {shuffle_picture(), {18, 18}},    {speaker_picture(), {20, 20}},
        {speaker_picture(), {14, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.picture.id << " at " << c.small.width << "x" << c.small.height);
        const Drawn small = draw(c.picture, c.small);
        const Drawn large = draw(c.picture, {c.small.width * 4, c.small.height * 4});
        ASSERT_DOUBLE_EQ(large.scale, 4 * small.scale);
        const AlphaDifference difference = alpha_against_reduced(small.image, large.image, 4);
        EXPECT_LE(difference.mean, mean_tolerance);
        EXPECT_LE(difference.largest, largest_tolerance);
        const AlphaDifference moved =
            alpha_against_reduced(moved_right(small.image), large.image, 4);
        EXPECT_TRUE(moved.mean > mean_tolerance || moved.largest > largest_tolerance)
            << "a move of one pixel is told apart: " << moved.mean << ", " << moved.largest;
    }
}

} // namespace
} // namespace dravelo
