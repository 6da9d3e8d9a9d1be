// SDL2_image as the program uses it: SVG drawn at exactly the size asked in straight
// alpha, the embedded icon's PNG decoded as before, and bad input refused with a reason.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <zlib.h>

#include "assets/assets.h"
#include "platform/image_decode.h"
#include "support/pixels.h"

#if defined(__SANITIZE_ADDRESS__)
#define DRAVELO_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DRAVELO_LEAK_CHECKED 1
#endif
#endif
#ifdef DRAVELO_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace dravelo {
namespace {

using testing::pixel_at;
using testing::Rgba;

// SDL2_image 2.6.3 does not free the document it has read when it finds it has no size
// (16 bytes each time): not a leak of ours, so the sanitizer's leak check ignores what is
// allocated while such documents are tried.
#ifdef DRAVELO_LEAK_CHECKED
struct LibraryLeaksIgnored {
    LibraryLeaksIgnored() { __lsan_disable(); }
    ~LibraryLeaksIgnored() { __lsan_enable(); }
    LibraryLeaksIgnored(const LibraryLeaksIgnored&) = delete;
    LibraryLeaksIgnored& operator=(const LibraryLeaksIgnored&) = delete;
};
#else
struct LibraryLeaksIgnored {};
#endif

// ---- SVG ------------------------------------------------------------------------------

// A 2:1 view box: the left half opaque red, the top-right quarter orange at half
// opacity, the bottom-right quarter empty.
constexpr const char* quarters_svg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">)"
    R"(<rect width="10" height="10" fill="#ff0000"/>)"
    R"(<rect x="10" width="10" height="5" fill="#ff8000" fill-opacity="0.5"/>)"
    R"(</svg>)";

enum class Quarter { red, half_orange, empty };

// The part a pixel lies wholly inside, or none for a pixel that straddles a border.
std::optional<Quarter> quarter_of(int x, int y, int width, int height) {
    const auto inside = [](int pixel, int size, double from, double to) {
        return pixel >= from * size && pixel + 1 <= to * size;
    };
    if (inside(x, width, 0.0, 0.5))
        return Quarter::red;
    if (inside(x, width, 0.5, 1.0) && inside(y, height, 0.0, 0.5))
        return Quarter::half_orange;
    if (inside(x, width, 0.5, 1.0) && inside(y, height, 0.5, 1.0))
        return Quarter::empty;
    return std::nullopt;
}

RgbaImage draw_or_fail(std::string_view svg, int width, int height) {
    std::string error;
    std::optional<RgbaImage> image = rasterize_svg(svg, width, height, error);
    EXPECT_TRUE(image) << error;
    return image ? std::move(*image) : RgbaImage{};
}

TEST(SvgRaster, ViewBoxFillsTheImageWithStraightAlphaColours) {
    struct Size {
        int width, height;
    };
    // All 2:1 like the view box; in the last one the middle row is cut by the border.
    for (const Size size : {Size{20, 10}, Size{64, 32}, Size{8, 4}, Size{30, 15}}) {
        SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
        const RgbaImage image = draw_or_fail(quarters_svg, size.width, size.height);
        ASSERT_EQ(image.width, size.width);
        ASSERT_EQ(image.height, size.height);
        ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(size.width * size.height * 4));
        int checked = 0;
        for (int y = 0; y < size.height; ++y) {
            for (int x = 0; x < size.width; ++x) {
                const auto quarter = quarter_of(x, y, size.width, size.height);
                if (!quarter)
                    continue;
                ++checked;
                const Rgba p = pixel_at(image, x, y);
                switch (*quarter) {
                case Quarter::red: EXPECT_EQ(p, (Rgba{255, 0, 0, 255})) << x << "," << y; break;
                case Quarter::half_orange:
                    // Straight alpha: the colour itself at half alpha; premultiplied it
                    // would read about (128, 64, 0). The library composes in
                    // premultiplied colour and divides alpha out at the end, each step
                    // rounding down: up to 255 / alpha below.
                    EXPECT_NEAR(p[0], 255, 2) << x << "," << y;
                    EXPECT_NEAR(p[1], 128, 2) << x << "," << y;
                    EXPECT_NEAR(p[2], 0, 2) << x << "," << y;
                    EXPECT_NEAR(p[3], 128, 1) << x << "," << y;
                    break;
                case Quarter::empty: EXPECT_EQ(p[3], 0) << x << "," << y; break;
                }
            }
        }
        EXPECT_GE(checked, size.width * size.height / 2);
    }
}

// The view box is scaled alike both ways, by the smaller ratio: a size rounded to whole
// pixels from the document's aspect ratio leaves at most the last row or column partly
// clear, never more, and the image is always the size asked.
TEST(SvgRaster, SizesRoundedFromTheAspectRatioAreFilledButForTheirLastRowOrColumn) {
    constexpr const char* full_bleed =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="572" height="627" viewBox="0 0 572 627">)"
        R"(<rect width="572" height="627" fill="#3380cc"/></svg>)";
    for (const double height : {32.0, 64.0, 80.0, 96.0, 128.0, 160.0, 192.0, 256.0, 333.0}) {
        const int width = static_cast<int>(std::lround(height * 572 / 627));
        const int rows = static_cast<int>(height);
        SCOPED_TRACE(::testing::Message() << width << "x" << rows);
        const RgbaImage image = draw_or_fail(full_bleed, width, rows);
        ASSERT_EQ(image.width, width);
        ASSERT_EQ(image.height, rows);
        for (int y = 0; y + 1 < rows; ++y)
            for (int x = 0; x + 1 < width; ++x)
                ASSERT_EQ(pixel_at(image, x, y), (Rgba{0x33, 0x80, 0xCC, 255})) << x << "," << y;
        // Drawn up to at least the middle of its last row and column.
        EXPECT_GE(pixel_at(image, width - 1, rows / 2)[3], 128);
        EXPECT_GE(pixel_at(image, width / 2, rows - 1)[3], 128);
    }
}

TEST(SvgRaster, MalformedDocumentsAndSizesFailWithAReason) {
    const std::string ten = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)";
    struct Case {
        std::string svg;
        int width, height;
        const char* what;
    };
    const Case cases[] = {
        {"", 16, 12, "no bytes"},
        {"   \n", 16, 12, "white space"},
        {"this is not XML", 16, 12, "plain text"},
        {ten + R"(<rect width="10" height)", 16, 12, "cut short"},
        {ten + R"(<rect width="10" height="10"/>)", 16, 12, "not closed"},
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 16, 12, "binary bytes"},
        {"<html><body>not a picture</body></html></svg>", 16, 12, "no svg element"},
        {ten + "</svg>", 16, 12, "nothing to draw"},
        {ten + R"(<rect width="10" height="10" fill="none"/></svg>)", 16, 12,
         "shapes without paint"},
        {ten + R"(<path d="M zz 1e999 L nan"/></svg>)", 16, 12, "path data that is no path"},
        {ten + R"(<rect width="10" height="10"/></svg>)", 0, 12, "no width"},
        {ten + R"(<rect width="10" height="10"/></svg>)", 16, -1, "a negative height"},
        {ten + R"(<rect width="10" height="10"/></svg>)", largest_image_side + 1, 12, "too wide"},
    };
    [[maybe_unused]] const LibraryLeaksIgnored unfreed_documents;
    for (const Case& c : cases) {
        std::string error = "kept";
        EXPECT_FALSE(rasterize_svg(c.svg, c.width, c.height, error)) << c.what;
        EXPECT_NE(error, "kept") << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
    std::string error = "kept";
    EXPECT_TRUE(rasterize_svg(ten + R"(<rect width="10" height="10"/></svg>)", 16, 12, error));
    EXPECT_EQ(error, "kept") << "success leaves the error as it was";
}

// Documents the library must survive; what it draws of them is its own affair, but an
// image it gives is the size asked.
TEST(SvgRaster, HostileDocumentsNeitherCrashNorGiveAnImageOfAnotherSize) {
    const std::string ten = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)";
    std::string deep;
    for (int i = 0; i < 2000; ++i)
        deep += R"svg(<g transform="scale(1.001)">)svg";
    deep += R"(<rect width="5" height="5" fill="#fff"/>)";
    for (int i = 0; i < 2000; ++i)
        deep += "</g>";
    std::string long_path = R"(<path fill="#fff" d="M0 0)";
    for (int i = 0; i < 10000; ++i)
        long_path += i % 2 ? " L10 " + std::to_string(i % 10) : " L0 " + std::to_string(i % 10);
    long_path += R"( Z"/>)";
    const std::string cases[] = {
        ten + deep + "</svg>",
        ten + long_path + "</svg>",
        ten + R"(<rect width="1e38" height="1e38" fill="#fff"/></svg>)",
        ten + R"(<rect width="-5" height="5" rx="-3" fill="#fff"/></svg>)",
        ten + R"(<path d="M0 0 L10 10" stroke="#fff" stroke-width="1e30"/></svg>)",
        ten +
            R"svg(<g transform="matrix(nan 0 0 1 0 0)"><rect width="5" height="5"/></g></svg>)svg",
        ten + R"svg(<circle cx="5" cy="5" r="4" fill="url(#nowhere)"/></svg>)svg",
        ten + R"(<polygon points="1 1 9 1 9" fill="#fff"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e30" height="1e30"><rect width="5" height="5"/></svg>)",
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 0 0"><rect width="5" height="5"/></svg>)",
    };
    [[maybe_unused]] const LibraryLeaksIgnored unfreed_documents;
    for (const std::string& svg : cases) {
        std::string error;
        if (const std::optional<RgbaImage> image = rasterize_svg(svg, 24, 16, error)) {
            EXPECT_EQ(image->width, 24);
            EXPECT_EQ(image->height, 16);
            EXPECT_EQ(image->pixels.size(), 24u * 16u * 4u);
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

// What the rasteriser before SDL2_image could not draw: arcs, circles, lines, polygons.
TEST(SvgRaster, ArcsCirclesLinesAndPolygonsAreDrawn) {
    const std::string cases[] = {
        R"(<circle cx="12" cy="12" r="8" fill="#fff"/>)",
        R"(<ellipse cx="12" cy="12" rx="8" ry="8" fill="#fff"/>)",
        R"(<path d="M4 12 A8 8 0 0 1 20 12 A8 8 0 0 1 4 12 Z" fill="#fff"/>)",
        R"(<polygon points="12,4 20,12 12,20 4,12" fill="#fff"/>)",
        R"(<line x1="4" y1="12" x2="20" y2="12" stroke="#fff" stroke-width="4"/>)",
    };
    for (const std::string& shape : cases) {
        SCOPED_TRACE(shape);
        const RgbaImage image = draw_or_fail(
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)" + shape + "</svg>",
            48, 48);
        if (image.pixels.empty())
            continue;
        EXPECT_EQ(pixel_at(image, 24, 24), (Rgba{255, 255, 255, 255})) << "centre";
        EXPECT_EQ(pixel_at(image, 2, 2)[3], 0) << "corner";
    }
}

// ---- PNG ------------------------------------------------------------------------------

// A PNG written chunk by chunk with zlib, so that the decoder is not tested against
// its own encoder: one IDAT of unfiltered rows, an optional tRNS or PLTE.
struct PngToWrite {
    int width, height;
    int colour_type;                // 0 grey, 2 RGB, 3 palette, 6 RGBA
    std::vector<std::uint8_t> rows; // each row's samples, without its filter byte
    std::string palette;            // PLTE's bytes, for type 3
    std::string transparency;       // tRNS's bytes, when not empty
};

void append_big_endian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>(value >> shift & 0xFF);
}

void append_chunk(std::string& out, const char* type, const std::string& data) {
    append_big_endian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = type + data;
    out += typed;
    append_big_endian(
        out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                              static_cast<uInt>(typed.size()))));
}

std::string encode_png(const PngToWrite& wanted) {
    const int channels = wanted.colour_type == 2 ? 3 : wanted.colour_type == 6 ? 4 : 1;
    const std::size_t row_bytes = static_cast<std::size_t>(wanted.width) * channels;
    std::string raw;
    for (int y = 0; y < wanted.height; ++y) {
        raw += '\0';
        raw.append(reinterpret_cast<const char*>(wanted.rows.data()) + y * row_bytes, row_bytes);
    }
    uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packed_size, '\0');
    EXPECT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size,
                       reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size())),
              Z_OK);
    packed.resize(packed_size);

    std::string header;
    append_big_endian(header, static_cast<std::uint32_t>(wanted.width));
    append_big_endian(header, static_cast<std::uint32_t>(wanted.height));
    header += std::string{8, static_cast<char>(wanted.colour_type), 0, 0, 0};
    std::string png = "\x89PNG\r\n\x1a\n";
    append_chunk(png, "IHDR", header);
    if (!wanted.palette.empty())
        append_chunk(png, "PLTE", wanted.palette);
    if (!wanted.transparency.empty())
        append_chunk(png, "tRNS", wanted.transparency);
    append_chunk(png, "IDAT", packed);
    append_chunk(png, "IEND", "");
    return png;
}

class EmbeddedIcon : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        decoded = decode_png(assets::icon_png, error);
        ASSERT_TRUE(decoded) << error;
    }
    std::optional<RgbaImage> decoded;
};

TEST_F(EmbeddedIcon, IsA256SquareOfRgbaPixels) {
    EXPECT_EQ(decoded->width, 256);
    EXPECT_EQ(decoded->height, 256);
    EXPECT_EQ(decoded->pixels.size(), 256u * 256u * 4u);
}

// The window's icon is the same as it was: byte for byte what libspng, the decoder
// before SDL2_image, made of the same file (FNV-1a of the RGBA bytes). PNG is lossless,
// so any change here is a decoding fault, not a rounding.
TEST_F(EmbeddedIcon, PixelsAreTheSameBytesAsBefore) {
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint8_t byte : decoded->pixels) {
        hash ^= byte;
        hash *= 1099511628211u;
    }
    EXPECT_EQ(hash, 0xb5448f59926d63d7u);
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
    for (const Case& c : cases)
        EXPECT_EQ(pixel_at(*decoded, c.x, c.y), c.expected)
            << c.what << " at " << c.x << "," << c.y;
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
    EXPECT_GT(checked, 10) << "the corner should be anti-aliased";
}

TEST(PngDecode, EveryColourTypeComesOutAsRgbaWithItsTransparency) {
    struct Case {
        const char* what;
        PngToWrite wanted;
        std::vector<Rgba> expected; // the pixels of the single row
    };
    const Case cases[] = {
        {"RGBA",
         {2, 1, 6, {10, 20, 30, 40, 200, 100, 50, 255}, "", ""},
         {{10, 20, 30, 40}, {200, 100, 50, 255}}},
        {"RGB with a colour key",
         {2, 1, 2, {10, 20, 30, 200, 100, 50}, "", {0, 10, 0, 20, 0, 30}},
         {{10, 20, 30, 0}, {200, 100, 50, 255}}},
        {"grey", {2, 1, 0, {0, 200}, "", ""}, {{0, 0, 0, 255}, {200, 200, 200, 255}}},
        {"palette with partial transparency",
         {3, 1, 3, {0, 1, 2}, {10, 20, 30, 40, 50, 60, 70, 80, 90}, {0, static_cast<char>(128)}},
         {{10, 20, 30, 0}, {40, 50, 60, 128}, {70, 80, 90, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const std::optional<RgbaImage> image = decode_png(encode_png(c.wanted), error);
        ASSERT_TRUE(image) << error;
        ASSERT_EQ(image->width, c.wanted.width);
        ASSERT_EQ(image->height, 1);
        for (int x = 0; x < c.wanted.width; ++x) {
            const Rgba p = pixel_at(*image, x, 0);
            // A clear pixel's colour means nothing.
            if (c.expected[x][3] == 0)
                EXPECT_EQ(p[3], 0) << x;
            else
                EXPECT_EQ(p, c.expected[x]) << x;
        }
    }
}

TEST(PngDecode, RejectsDamagedBytesWithAReason) {
    const std::string_view icon = assets::icon_png;
    const std::string signature_then_junk =
        std::string(icon.substr(0, 8)) + "this is not a chunk at all";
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
        {std::string(icon.substr(0, icon.size() - 20)),
         "cut just before the end of the image data"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decode_png(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(PngDecode, RefusesImagesTooLargeToBeIconsBeforeDecodingThem) {
    for (const auto& [width, height] : {std::pair{9000, 1}, std::pair{1, 9000}}) {
        const PngToWrite wanted{width, height, 0, std::vector<std::uint8_t>(width * height, 0),
                                "",    ""};
        std::string error;
        EXPECT_FALSE(decode_png(encode_png(wanted), error)) << width << "x" << height;
        EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    }
}

} // namespace
} // namespace dravelo
