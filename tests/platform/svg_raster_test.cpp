// Rasterising SVG: exact straight-alpha colours, view box filling the image, and blank images for bad input.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "assets/assets.h"
#include "support/pixels.h"
#include "platform/svg_raster.h"

namespace dravelo {
namespace {

using testing::pixel_at;
using testing::Rgba;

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

enum class Region { red, half_orange, empty };

// The region a pixel lies wholly inside, or none for a pixel that straddles a border.
std::optional<Region> region_of(int x, int y, int width, int height) {
    const auto inside = [](int pixel, int size, double from, double to) {
        return pixel >= from * size && pixel + 1 <= to * size;
    };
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
    for (const Size size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        const RgbaImage image = rasterize_svg(quarters_svg, size.width, size.height);
        ASSERT_EQ(image.width, size.width);
        ASSERT_EQ(image.height, size.height);
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(size.width * size.height * 4));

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
                    EXPECT_NEAR(p[3], 128, 1) << x << "," << y;
                    break;
                case Region::empty:
                    EXPECT_EQ(p, (Rgba{0, 0, 0, 0})) << x << "," << y;
                    break;
                }
            }
        }
        EXPECT_GT(checked, size.width * size.height / 2);
    }
}

TEST(SvgRaster, UnusableDocumentsGiveATransparentImageOfTheRequestedSize) {
    struct Case {
        std::string svg;
        const char* what;
    };
    const Case cases[] = {
        {"", "no bytes"},
        {"this is not XML", "plain text"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height)", "cut short"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "binary bytes"},
    };
    for (const Case& c : cases) {
        const RgbaImage image = rasterize_svg(c.svg, 16, 12);
        EXPECT_EQ(image.width, 16) << c.what;
        EXPECT_EQ(image.height, 12) << c.what;
        EXPECT_EQ(image.pixels.size(), 16u * 12u * 4u) << c.what;
        EXPECT_TRUE(fully_transparent(image)) << c.what;
    }
}

TEST(SvgRaster, LeftArrowHasALightShaftAndClearCorners) {
    const RgbaImage image = rasterize_svg(assets::arrow_left_svg, 36, 36);
    ASSERT_EQ(image.width, 36);
    ASSERT_EQ(image.height, 36);

    // The shaft runs from x = 7.5 to 28.5 at this size; stay clear of its rounded ends.
    for (int x = 9; x <= 27; ++x) {
        const Rgba p = pixel_at(image, x, 18);
        EXPECT_EQ(p[0], 0xF5) << x;
        EXPECT_EQ(p[1], 0xF5) << x;
        EXPECT_EQ(p[2], 0xFA) << x;
        EXPECT_GE(p[3], 250) << x;
    }
    for (const auto& [x, y] : {std::pair{0, 0}, {35, 0}, {0, 35}, {35, 35}, {30, 8}, {30, 28}})
        EXPECT_EQ(pixel_at(image, x, y), (Rgba{0, 0, 0, 0})) << x << "," << y;
}

} // namespace
} // namespace dravelo
