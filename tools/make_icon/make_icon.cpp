// Renders the program icon's SVG into a square PNG of a given side.
//
// The build makes the installed theme icons with it. The window's own 256 × 256 icon is
// kept in the tree, so that the program itself needs no rasterising step; after changing
// assets/icon.svg, run from the source tree and commit the PNG:
//     make_icon assets/icon.svg assets/icon.png 256
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/image_decode.h"

namespace {

// Larger than any theme size; the bound keeps a mistyped side from asking for gigabytes.
constexpr int largest_side = 4096;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

// 8-bit RGBA, written by SDL2_image's PNG encoder (libpng).
bool write_png(const dravelo::RgbaImage& image, const char* path) {
    const std::unique_ptr<SDL_Surface, SurfaceFree> surface{SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32)};
    if (!surface || IMG_SavePNG(surface.get(), path) != 0) {
        std::fprintf(stderr, "make_icon: cannot write %s: %s\n", path, IMG_GetError());
        return false;
    }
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

    // A document that cannot be drawn, or draws nothing, fails: never ship a blank icon.
    std::string error;
    const std::optional<dravelo::RgbaImage> image = dravelo::rasterize_svg(svg, side, side, error);
    if (!image) {
        std::fprintf(stderr, "make_icon: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return write_png(*image, argv[2]) ? 0 : 1;
}
