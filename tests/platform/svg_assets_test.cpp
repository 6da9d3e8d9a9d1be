// Our five pictures, drawn at the sizes the screens use and larger: each part where its
// document puts it, in its colour, with clear space around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/png_decode.h"
#include "platform/svg_raster.h"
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

// A picture drawn at a size, with its pixels per view box unit.
struct Drawn {
    RgbaImage image;
    double scale_x = 0;
    double scale_y = 0;
};

Drawn draw(const SvgPicture& picture, Size size) {
    return {rasterize_svg(picture.svg, size.width, size.height), size.width / picture.width,
            size.height / picture.height};
}

// The pixel under a point of the view box.
Rgba pixel_under(const Drawn& drawn, double x, double y) {
    return pixel_at(drawn.image, static_cast<int>(x * drawn.scale_x),
                    static_cast<int>(y * drawn.scale_y));
}

// A rectangle of the view box and what the pixels wholly inside it show.
struct Region {
    const char* what;
    double left, top, right, bottom;
    Rgba colour;
};

// Checks the pixels lying wholly inside the region; returns how many there were.
int expect_region(const Drawn& drawn, const Region& region) {
    int checked = 0;
    for (int y = 0; y < drawn.image.height; ++y) {
        for (int x = 0; x < drawn.image.width; ++x) {
            if (x < region.left * drawn.scale_x || x + 1 > region.right * drawn.scale_x ||
                y < region.top * drawn.scale_y || y + 1 > region.bottom * drawn.scale_y)
                continue;
            ++checked;
            EXPECT_EQ(pixel_at(drawn.image, x, y), region.colour)
                << region.what << " at " << x << "," << y;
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

constexpr Rgba blue{0x33, 0x80, 0xCC, 255};
constexpr Rgba orange{0xCC, 0x80, 0x1A, 255};
constexpr Rgba green{0x33, 0xB3, 0x4D, 255};
constexpr Rgba red{0xCC, 0x33, 0x33, 255};
constexpr Rgba light{0xF5, 0xF5, 0xFA, 255};
constexpr Rgba clear{0, 0, 0, 0};

// Points well inside the two slanted bars (upper orange, lower green), in the logo's units.
const Probe logo_slanted_bars[] = {
    {"orange, upper end", 230, 200, orange}, {"orange, middle", 291, 271, orange},
    {"orange, lower end", 350, 330, orange}, {"green, upper end", 230, 350, green},
    {"green, middle", 291, 421, green},      {"green, lower end", 350, 480, green},
};

TEST(SvgAssets, LogoBarsStandWhereTheirPathsPutThemWithClearSpaceBetween) {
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
    for (const Size size : {Size{58, 64}, Size{467, 512}}) {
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
            EXPECT_EQ(pixel_under(logo, probe.x, probe.y), probe.colour) << probe.what;
    }
}

TEST(SvgAssets, LogoTildeIsALightStrokeAlongItsCurveWithRoundEnds) {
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
            for (int channel = 0; channel < 3; ++channel)
                EXPECT_NEAR(p[channel], probe.colour[channel], 1) << probe.what;
        }
        if (size.height >= 512) {
            for (const Probe& probe : at_large_size)
                EXPECT_EQ(pixel_under(logo, probe.x, probe.y), probe.colour) << probe.what;
        }
    }
}

TEST(SvgAssets, IconIsAnOpaqueRoundedSquareWithTheLogoPlacedByItsGroupTransform) {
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

    for (const int side : {56, 256, 512}) {
        SCOPED_TRACE(::testing::Message() << side << " pixels");
        const Drawn icon = draw(icon_picture(), {side, side});
        const double scale = icon.scale_x;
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
                    EXPECT_EQ(p, clear) << x << "," << y;
                }
            }
        }
        EXPECT_GT(inside, side * side * 9 / 10);
        EXPECT_GT(outside, 0) << "the corners are cut";

        for (const Probe& probe : probes)
            EXPECT_EQ(pixel_under(icon, probe.x, probe.y), probe.colour) << probe.what;
        // The tilde is under two pixels wide at the top bar's size: lighter than the
        // background there.
        const Probe tilde = placed({"tilde", 270.5, 39.5, light});
        const Rgba shown = pixel_under(icon, tilde.x, tilde.y);
        EXPECT_GE(shown[0], side >= 256 ? 0xF5 : 0x80);
    }
}

TEST(SvgAssets, TheCommittedIconPngIsTheIconSvgAsWeDrawIt) {
    std::string error;
    const std::optional<RgbaImage> png = decode_png(assets::icon_png, error);
    ASSERT_TRUE(png) << error;
    const RgbaImage drawn = rasterize_svg(assets::icon_svg, png->width, png->height);
    ASSERT_EQ(drawn.pixels.size(), png->pixels.size());
    EXPECT_LE(testing::largest_difference(drawn, *png), 2)
        << "run make_icon assets/icon.svg assets/icon.png";
}

struct Segment {
    double x0, y0, x1, y1;
};

// A picture of light lines 2.2 units wide with round ends, in a 24-unit square.
struct LinePicture {
    const char* name;
    SvgPicture picture;
    std::vector<Segment> lines;
};

std::vector<LinePicture> line_pictures() {
    return {
        {"left arrow", arrow_left_picture(), {{19, 12, 5, 12}, {12, 19, 5, 12}, {5, 12, 12, 5}}},
        {"right arrow",
         arrow_right_picture(),
         {{5, 12, 19, 12}, {12, 5, 19, 12}, {19, 12, 12, 19}}},
        {"shuffle",
         shuffle_picture(),
         {{16, 3, 21, 3},
          {21, 3, 21, 8},
          {4, 20, 21, 3},
          {21, 16, 21, 21},
          {21, 21, 16, 21},
          {15, 15, 21, 21},
          {4, 4, 9, 9}}},
    };
}

TEST(SvgAssets, LinePicturesCoverHalfTheStrokeWidthAroundTheirLinesInOneColour) {
    constexpr double half_width = 1.1;
    for (const LinePicture& line_picture : line_pictures()) {
        for (const int side : {16, 18, 48}) {
            SCOPED_TRACE(::testing::Message() << line_picture.name << " at " << side << " pixels");
            const Drawn drawn = draw(line_picture.picture, {side, side});
            const double scale = drawn.scale_x;
            int near = 0, within = 0, beyond = 0;
            for (int y = 0; y < side; ++y) {
                for (int x = 0; x < side; ++x) {
                    double distance = 1e9; // from the pixel's centre to the nearest line, in pixels
                    for (const Segment& s : line_picture.lines)
                        distance =
                            std::min(distance,
                                     testing::segment_distance((x + 0.5) / scale, (y + 0.5) / scale,
                                                               s.x0, s.y0, s.x1, s.y1) *
                                         scale);
                    const Rgba p = pixel_at(drawn.image, x, y);
                    if (p[3] > 0) {
                        EXPECT_NEAR(p[0], 0xF5, 1) << x << "," << y;
                        EXPECT_NEAR(p[1], 0xF5, 1) << x << "," << y;
                        EXPECT_NEAR(p[2], 0xFA, 1) << x << "," << y;
                    }
                    if (distance < half_width * scale - half_pixel_diagonal) {
                        ++within;
                        EXPECT_EQ(p[3], 255) << x << "," << y;
                    } else if (distance > half_width * scale + half_pixel_diagonal) {
                        ++beyond;
                        EXPECT_EQ(p, clear) << x << "," << y;
                    }
                    // A line at least 1.4 pixels wide passing within half a pixel of the
                    // centre covers most of the pixel.
                    if (distance <= 0.5) {
                        ++near;
                        EXPECT_GE(p[3], 128) << x << "," << y;
                    }
                }
            }
            EXPECT_GT(near, side);
            EXPECT_GT(beyond, side * side / 3);
            if (half_width * scale > 1) {
                EXPECT_GT(within, side);
            }
        }
    }
}

TEST(SvgAssets, RightArrowIsTheLeftArrowMirrored) {
    for (const int side : {18, 48}) {
        const RgbaImage left = rasterize_svg(assets::arrow_left_svg, side, side);
        const RgbaImage right = rasterize_svg(assets::arrow_right_svg, side, side);
        int largest = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    largest =
                        std::max(largest, std::abs(pixel_at(left, x, y)[channel] -
                                                   pixel_at(right, side - 1 - x, y)[channel]));
        EXPECT_LE(largest, 2) << side;
    }
}

} // namespace
} // namespace dravelo
