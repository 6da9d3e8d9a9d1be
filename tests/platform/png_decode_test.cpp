// Decoding the embedded icon and PNGs made on the spot; damaged bytes must fail with a reason.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <spng.h>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "support/pixels.h"
#include "platform/png_decode.h"

namespace dravelo {
namespace {

using testing::pixel_at;
using testing::Rgba;

// Deleter that lets a unique_ptr free the spng context whenever encode_rgb returns.
struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};

// An 8-bit RGB PNG, optionally with a tRNS colour key, built with the encoder so the
// test does not depend on checked-in sample files.
std::string encode_rgb(int width, int height, const std::vector<std::uint8_t>& rgb, const spng_trns* key) {
    const std::unique_ptr<spng_ctx, ContextFree> context{spng_ctx_new(SPNG_CTX_ENCODER)};
    // Makes the encoder keep its output in memory, so spng_get_png_buffer can hand it back once
    // encoding ends.
    spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    // EXPECT rather than ASSERT, because ASSERT macros only compile in functions returning void
    // and this one returns a string.
    EXPECT_EQ(spng_set_ihdr(context.get(), &header), 0);
    if (key) {
        // A copy, since spng_set_trns takes a non-const pointer while key is const.
        spng_trns trns = *key;
        EXPECT_EQ(spng_set_trns(context.get(), &trns), 0);
    }
    // rgb must hold width * height * 3 bytes, one byte each for red, green and blue; a 2x1 image
    // needs 6.
    EXPECT_EQ(spng_encode_image(context.get(), rgb.data(), rgb.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), 0);
    int error = 0;
    std::size_t length = 0;
    // On success the buffer is allocated by spng and owned by the caller, hence the copy into a
    // string and the free that follows.
    void* buffer = spng_get_png_buffer(context.get(), &length, &error);
    EXPECT_NE(buffer, nullptr) << spng_strerror(error);
    std::string png(static_cast<const char*>(buffer), length);
    std::free(buffer);
    return png;
}

class EmbeddedIcon : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Runs before every test, so each one decodes the icon afresh; a failed ASSERT here skips
        // the test body, which would otherwise dereference an empty optional.
        decoded = decode_png(assets::icon_png, error);
        ASSERT_TRUE(decoded) << error;
    }
    std::optional<RgbaImage> decoded;
};

TEST_F(EmbeddedIcon, IsA256SquareOfRgbaPixels) {
    EXPECT_EQ(decoded->width, 256);
    EXPECT_EQ(decoded->height, 256);
    // Four bytes per pixel: 256 * 256 * 4 = 262144.
    EXPECT_EQ(decoded->pixels.size(), 256u * 256u * 4u);
}

TEST_F(EmbeddedIcon, PixelsHaveTheMarksColours) {
    struct Case {
        int x, y;
        Rgba expected;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, {0, 0, 0, 0}, "top-left corner, outside the rounded square"},
        {255, 0, {0, 0, 0, 0}, "top-right corner"},
        {0, 255, {0, 0, 0, 0}, "bottom-left corner"},
        {255, 255, {0, 0, 0, 0}, "bottom-right corner"},
        {10, 10, {0, 0, 0, 0}, "inside the corner's curve"},
        {128, 20, {0x0D, 0x0D, 0x12, 255}, "background above the mark"},
        {20, 128, {0x0D, 0x0D, 0x12, 255}, "background left of the mark"},
        {128, 128, {0xCC, 0x80, 0x1A, 255}, "centre: upper diagonal"},
        {128, 160, {0x33, 0xB3, 0x4D, 255}, "lower diagonal"},
        {89, 128, {0x33, 0x80, 0xCC, 255}, "left bar"},
        {170, 128, {0xCC, 0x33, 0x33, 255}, "right bar"},
        {120, 52, {0xF5, 0xF5, 0xFA, 255}, "tilde"},
    };
    // The streamed text names the failing case, since a bare colour mismatch would not say which
    // spot broke.
    for (const Case& c : cases)
        EXPECT_EQ(pixel_at(*decoded, c.x, c.y), c.expected) << c.what << " at " << c.x << "," << c.y;
}

// The rounded square's anti-aliased rim must keep the background colour at partial
// alpha: darker pixels there would mean premultiplied data had been stored or decoded.
TEST_F(EmbeddedIcon, RimPixelsAreStraightAlpha) {
    int checked = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            const Rgba p = pixel_at(*decoded, x, y);
            // Fainter pixels carry too little colour to tell the two apart.
            if (p[3] < 64 || p[3] == 255)
                continue;
            ++checked;
            // Rounding of the premultiplied value grows as alpha falls.
            const double tolerance = 1.0 + 128.0 / p[3];
            EXPECT_NEAR(p[0], 0x0D, tolerance) << x << "," << y << " alpha " << p[3];
            EXPECT_NEAR(p[1], 0x0D, tolerance) << x << "," << y << " alpha " << p[3];
            EXPECT_NEAR(p[2], 0x12, tolerance) << x << "," << y << " alpha " << p[3];
        }
    }
    // Without this count the loop would pass without checking anything if the rim had no pixels of
    // partial alpha.
    EXPECT_GT(checked, 10) << "the corner should be anti-aliased";
}

TEST(PngDecode, AppliesTheTransparentColourKey) {
    spng_trns key{};
    key.red = 10;
    key.green = 20;
    key.blue = 30;
    // The first pixel equals the key exactly and must come out with alpha 0; the second differs
    // and must stay opaque with its colour kept. Only alpha is checked for the keyed pixel, since
    // its colour is not pinned down.
    const std::string png = encode_rgb(2, 1, {10, 20, 30, 200, 100, 50}, &key);

    std::string error;
    const auto image = decode_png(png, error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->width, 2);
    ASSERT_EQ(image->height, 1);
    EXPECT_EQ(pixel_at(*image, 0, 0)[3], 0);
    EXPECT_EQ(pixel_at(*image, 1, 0), (Rgba{200, 100, 50, 255}));
}

TEST(PngDecode, RejectsDamagedBytesWithAReason) {
    const std::string_view icon = assets::icon_png;
    // A PNG signature is 8 bytes, so this passes the signature check and fails at the first chunk.
    const std::string signature_then_junk = std::string(icon.substr(0, 8)) + "this is not a chunk at all";
    struct Case {
        std::string bytes;
        const char* what;
    };
    const Case cases[] = {
        {"", "no bytes"},
        {"GIF89a, not a PNG at all, but long enough", "wrong signature"},
        {std::string(icon.substr(0, 8)), "signature only"},
        {signature_then_junk, "signature then junk"},
        {std::string(icon.substr(0, 20)), "cut inside the header chunk"},
        {std::string(icon.substr(0, 60)), "cut at the start of the image data"},
        {std::string(icon.substr(0, icon.size() / 2)), "cut halfway through the image data"},
        {std::string(icon.substr(0, icon.size() - 20)), "cut just before the end of the image data"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decode_png(c.bytes, error)) << c.what;
        // Every rejection must also explain itself, not just return an empty result.
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PngDecode, RefusesImagesTooLargeToBeIcons) {
    const int width = 9000;
    // One row of 9000 black pixels, 27000 bytes, keeps the encoded file tiny, so refusal can only
    // come from the width.
    const std::string png = encode_rgb(width, 1, std::vector<std::uint8_t>(width * 3, 0), nullptr);
    std::string error;
    EXPECT_FALSE(decode_png(png, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace dravelo
