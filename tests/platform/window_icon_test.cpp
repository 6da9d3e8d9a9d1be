// The window's icon as X11 window managers read it, made from the embedded PNG.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "platform/window_icon.h"
#include "support/pixels.h"

namespace dravelo {
namespace {

// A 32-bit value as Xlib holds it in a `long`, whatever the size of one.
long value(std::uint32_t bits) {
    return static_cast<long>(bits);
}

TEST(WindowIcon, PropertyIsTheSizeThenEachPixelAsAlphaRedGreenBlue) {
    // Two rows of three, each channel telling its pixel and place apart.
    const RgbaImage image{3, 2, {0x11, 0x22, 0x33, 0xFF, 0x44, 0x55, 0x66, 0x00,
                                 0x77, 0x88, 0x99, 0x80, 0xAA, 0xBB, 0xCC, 0x01,
                                 0xDD, 0xEE, 0xF0, 0xFE, 0x00, 0x00, 0x00, 0x7F}};
    const std::vector<long> expected = {3,
                                        2,
                                        value(0xFF112233),
                                        value(0x00445566),
                                        value(0x80778899),
                                        value(0x01AABBCC),
                                        value(0xFEDDEEF0),
                                        value(0x7F000000)};
    EXPECT_EQ(x11_icon_property(image), expected);
    EXPECT_EQ(x11_icon_property(RgbaImage{}), (std::vector<long>{0, 0}));
}

TEST(WindowIcon, MadeFromTheEmbeddedPngPixelForPixel) {
    std::string error;
    const std::optional<WindowIcon> icon = prepare_window_icon(assets::icon_png, error);
    ASSERT_TRUE(icon) << error;
    ASSERT_EQ(icon->image.width, 256);
    ASSERT_EQ(icon->image.height, 256);
    ASSERT_EQ(icon->x11_property.size(), 2u + 256u * 256u);
    EXPECT_EQ(icon->x11_property, x11_icon_property(icon->image));
    // The centre of the mark, as the decoder's own tests know it.
    EXPECT_EQ(testing::pixel_at(icon->image, 128, 128), (testing::Rgba{0xCC, 0x80, 0x1A, 255}));
    EXPECT_EQ(icon->x11_property[2 + 128 * 256 + 128], value(0xFFCC801A));
}

TEST(WindowIcon, DamagedPngGivesNoIconAndTheReason) {
    std::string error;
    const std::string_view png = assets::icon_png;
    EXPECT_FALSE(prepare_window_icon(png.substr(0, png.size() / 2), error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace dravelo
