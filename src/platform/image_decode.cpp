// The pictures and the icon made into RGBA pixels by SDL2_image.
#include "platform/image_decode.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

namespace dravelo {
namespace {

// Lets Surface free SDL surfaces through unique_ptr, on every return path.
struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Gives a fixed text when SDL2_image sets no message, so an error is never empty.
std::string sdl_image_error() {
    const char* message = IMG_GetError();
    return message != nullptr && *message != '\0' ? message : "SDL2_image gave no reason";
}

// SDL reads bytes through a stream whose size is an int.
SDL_RWops* stream_over(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "no bytes";
        return nullptr;
    }
    // SDL_RWFromConstMem takes its size as an int, so anything over INT_MAX is refused rather than
    // truncated.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "more bytes than SDL reads";
        return nullptr;
    }
    // The stream reads `bytes` in place, so they must outlive it. The caller closes it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (stream == nullptr)
        error = SDL_GetError();
    return stream;
}

// The surface's pixels in RGBA byte order, copied into `width` × `height` from the top
// left: what lies beyond the surface stays clear, what lies beyond the image is left out.
std::optional<RgbaImage> pixels_of(SDL_Surface* surface, int width, int height,
                                   std::string& error) {
    Surface converted;
    // Conversion happens only when the surface is not already RGBA32. The converted copy is freed
    // when `converted` goes out of scope, on any return.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) {
            error = SDL_GetError();
            return std::nullopt;
        }
        surface = converted.get();
    }
    // The buffer starts zeroed, so any part the surface does not cover stays fully transparent.
    RgbaImage image{width, height,
                    std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const int rows = std::min(height, surface->h);
    // Only the overlap is copied. For a surface 100 wide into a width of 80, each row copies 320
    // bytes.
    const std::size_t row_bytes = static_cast<std::size_t>(std::min(width, surface->w)) * 4;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
        error = SDL_GetError();
        return std::nullopt;
    }
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    // Source rows step by the surface's pitch, which may include padding. Destination rows are
    // packed at width × 4 bytes.
    for (int y = 0; y < rows; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * width * 4,
                    source + static_cast<std::size_t>(y) * surface->pitch, row_bytes);
    if (SDL_MUSTLOCK(surface))
        SDL_UnlockSurface(surface);
    return image;
}

bool ends_with_closing_svg(std::string_view svg) {
    // Trailing white space is ignored. A document of only white space yields false.
    const std::size_t last = svg.find_last_not_of(" \t\r\n");
    if (last == std::string_view::npos)
        return false;
    const std::string_view closing = "</svg>";
    const std::string_view body = svg.substr(0, last + 1);
    return body.size() >= closing.size() && body.substr(body.size() - closing.size()) == closing;
}

bool draws_something(const RgbaImage& image) {
    // Reads the alpha byte, at offset 3 of each pixel. A wholly transparent image, or one with no
    // pixels, draws nothing.
    for (std::size_t at = 3; at < image.pixels.size(); at += 4)
        if (image.pixels[at] != 0)
            return true;
    return false;
}

// Reads four bytes from `at`, most significant first. The caller must ensure at + 4 is within
// bytes; 00 00 01 00 gives 256.
std::uint32_t big_endian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<RgbaImage> rasterize_svg(std::string_view svg, int width, int height,
                                       std::string& error) {
    // Sizes are checked before any stream is opened or anything is drawn.
    if (width < 1 || height < 1 || width > largest_image_side || height > largest_image_side) {
        error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels: each side must be from 1 to " + std::to_string(largest_image_side);
        return std::nullopt;
    }
    std::string reason;
    SDL_RWops* stream = stream_over(svg, reason);
    if (stream == nullptr) {
        error = "no SVG document: " + reason;
        return std::nullopt;
    }
    // SDL2_image draws whatever it has read of a document cut short; such a document
    // is refused whole rather than drawn in part.
    if (!ends_with_closing_svg(svg)) {
        // The stream was opened before this check, so it is closed here on refusal.
        SDL_RWclose(stream);
        error = "the SVG document does not end with </svg>: it is cut short or not SVG";
        return std::nullopt;
    }
    // SDL2_image draws the document at the size asked for. The stream is closed at once, since the
    // surface does not need it.
    const Surface surface{IMG_LoadSizedSVG_RW(stream, width, height)};
    SDL_RWclose(stream);
    if (!surface) {
        error = "SDL2_image cannot read the SVG document: " + sdl_image_error();
        return std::nullopt;
    }
    std::optional<RgbaImage> image = pixels_of(surface.get(), width, height, reason);
    if (!image) {
        error = "the drawn SVG document cannot be read as RGBA: " + reason;
        return std::nullopt;
    }
    // A document that parses but leaves every pixel transparent is refused like one that cannot be
    // read.
    if (!draws_something(*image)) {
        error = "the SVG document draws nothing at " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels";
        return std::nullopt;
    }
    return image;
}

std::optional<RgbaImage> decode_png(std::string_view bytes, std::string& error) {
    // The signature, then the header chunk's length and type, then its width and height.
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // Only bytes with the PNG signature and an IHDR type at offset 12 are measured here, from
    // width at 16 and height at 20. An oversized PNG is thus refused before SDL2_image decodes it;
    // other bytes are left to SDL2_image to judge.
    if (bytes.size() >= 24 && bytes.substr(0, 8) == signature && bytes.substr(12, 4) == "IHDR") {
        const std::uint32_t width = big_endian(bytes, 16), height = big_endian(bytes, 20);
        const auto largest = static_cast<std::uint32_t>(largest_image_side);
        if (width > largest || height > largest) {
            error = "a PNG of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels, larger than the " + std::to_string(largest_image_side) +
                    " a side may be";
            return std::nullopt;
        }
    }
    std::string reason;
    SDL_RWops* stream = stream_over(bytes, reason);
    if (stream == nullptr) {
        error = "no PNG: " + reason;
        return std::nullopt;
    }
    const Surface surface{IMG_LoadPNG_RW(stream)};
    SDL_RWclose(stream);
    if (!surface) {
        error = "SDL2_image cannot decode the PNG: " + sdl_image_error();
        return std::nullopt;
    }
    // A PNG is kept at its own full size, with no cropping.
    std::optional<RgbaImage> image = pixels_of(surface.get(), surface->w, surface->h, reason);
    if (!image) {
        error = "the decoded PNG cannot be read as RGBA: " + reason;
        return std::nullopt;
    }
    return image;
}

} // namespace dravelo
