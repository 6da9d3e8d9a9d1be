// SVG rasterising with librsvg into a cairo surface, converted to straight-alpha RGBA.
#include "platform/svg_raster.h"

#include <cairo.h>
#include <cstdint>
#include <cstring>
#include <librsvg/rsvg.h>
#include <memory>

namespace dravelo {
namespace {

struct SurfaceFree {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoFree {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};
struct HandleFree {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Cairo = std::unique_ptr<cairo_t, CairoFree>;
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;
using Error = std::unique_ptr<GError, ErrorFree>;

RgbaImage transparent(int width, int height) {
    RgbaImage image;
    image.width = width > 0 ? width : 0;
    image.height = height > 0 ? height : 0;
    image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    return image;
}

std::uint8_t unpremultiply(std::uint32_t channel, std::uint32_t alpha) {
    // Rounded rather than truncated, so an opaque-looking colour at partial alpha keeps its value.
    const std::uint32_t straight = (channel * 255 + alpha / 2) / alpha;
    return static_cast<std::uint8_t>(straight > 255 ? 255 : straight);
}

// Cairo stores each pixel as one native-endian 32-bit word 0xAARRGGBB, premultiplied.
void copy_unpremultiplied(cairo_surface_t* surface, RgbaImage& image) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < image.width; ++x, out += 4) {
            std::uint32_t word = 0;
            std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof word);
            const std::uint32_t alpha = word >> 24;
            if (alpha == 0)
                continue; // already 0, 0, 0, 0
            out[0] = unpremultiply((word >> 16) & 0xFF, alpha);
            out[1] = unpremultiply((word >> 8) & 0xFF, alpha);
            out[2] = unpremultiply(word & 0xFF, alpha);
            out[3] = static_cast<std::uint8_t>(alpha);
        }
    }
}

} // namespace

RgbaImage rasterize_svg(std::string_view svg, int width, int height) {
    RgbaImage image = transparent(width, height);
    if (image.width == 0 || image.height == 0)
        return image;

    GError* raw_error = nullptr;
    const Handle handle{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(),
                                                  &raw_error)};
    const Error load_error{raw_error};
    if (!handle)
        return image;

    const Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)};
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return image;
    const Cairo cairo{cairo_create(surface.get())};
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
        return image;

    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    raw_error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &raw_error);
    const Error render_error{raw_error};
    // A failed render may have drawn part of the document; the caller gets none of it.
    if (!drawn || cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
        return image;

    cairo_surface_flush(surface.get());
    copy_unpremultiplied(surface.get(), image);
    return image;
}

} // namespace dravelo
