// Renders the program icon's SVG into a square PNG of a given side.
//
// The build makes the installed theme icons with it. The window's own 256 × 256 icon is
// kept in the tree, so that the program itself needs no rasterising step; after changing
// assets/icon.svg, run from the source tree and commit the PNG:
//     make_icon assets/icon.svg assets/icon.png 256
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <spng.h>
#include <string>
#include <string_view>

#include "platform/svg_raster.h"

namespace {

// Larger than any theme size; the bound keeps a mistyped side from asking for gigabytes.
constexpr int largest_side = 4096;

struct ContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextFree>;

bool fail(const char* what, int code) {
    std::fprintf(stderr, "make_icon: %s: %s\n", what, spng_strerror(code));
    return false;
}

// 8-bit RGBA, not interlaced; the white bKGD tells viewers without alpha what to put behind it.
bool encode_png(const dravelo::RgbaImage& image, std::string& png) {
    const Context context{spng_ctx_new(SPNG_CTX_ENCODER)};
    if (!context)
        return fail("encoder", SPNG_EMEM);
    if (const int code = spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1))
        return fail("encoder", code);

    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width);
    header.height = static_cast<std::uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    header.interlace_method = SPNG_INTERLACE_NONE;
    if (const int code = spng_set_ihdr(context.get(), &header))
        return fail("header", code);

    spng_bkgd background{};
    background.red = 255;
    background.green = 255;
    background.blue = 255;
    if (const int code = spng_set_bkgd(context.get(), &background))
        return fail("background", code);

    if (const int code = spng_encode_image(context.get(), image.pixels.data(), image.pixels.size(),
                                           SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE))
        return fail("pixels", code);

    int code = 0;
    std::size_t length = 0;
    void* buffer = spng_get_png_buffer(context.get(), &length, &code);
    if (!buffer)
        return fail("output", code);
    png.assign(static_cast<const char*>(buffer), length);
    // The buffer is handed over to the caller, who frees it with the C allocator.
    std::free(buffer);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icon INPUT.svg OUTPUT.png SIDE\n");
        return 2;
    }
    const int side = std::atoi(argv[3]);
    if (side < 1 || side > largest_side || std::to_string(side) != std::string_view(argv[3])) {
        std::fprintf(stderr, "make_icon: the side must be a whole number from 1 to %d, not %s\n",
                     largest_side, argv[3]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string svg{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in || svg.empty()) {
        std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
        return 1;
    }

    const dravelo::RgbaImage image = dravelo::rasterize_svg(svg, side, side);
    // The rasteriser answers a broken document with a blank image; never ship a blank icon.
    bool drawn = false;
    for (std::size_t i = 3; i < image.pixels.size() && !drawn; i += 4)
        drawn = image.pixels[i] != 0;
    if (!drawn) {
        std::fprintf(stderr, "make_icon: %s draws nothing\n", argv[1]);
        return 1;
    }
    std::string png;
    if (!encode_png(image, png))
        return 1;

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
