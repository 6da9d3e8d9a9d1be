// The pictures and the icon made into 8-bit straight-alpha RGBA pixels by SDL2_image.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rgba_image.h"

namespace dravelo {

// The largest side either function makes or reads: far above any picture or icon of
// ours, so that a mistake cannot ask for gigabytes.
inline constexpr int largest_image_side = 8192;

// Draws an SVG document (SDL2_image's nanosvg: paths, basic shapes, strokes, groups and
// transforms) into exactly `width` × `height` pixels. The view box is scaled alike in
// both directions, by the smaller of the two ratios, from the top-left corner; callers
// ask for a size with the document's aspect ratio, so at most a pixel's fraction is
// left clear. Alpha is straight, and a clear pixel takes its neighbours' colour, so
// that a texture sampled between pixels keeps the edges' colour.
//
// Nothing is returned, with `error` set, when the size is outside 1 to
// `largest_image_side`, the document is empty, does not end with `</svg>` (cut short),
// cannot be read, or draws no pixel at all. On success `error` is left as it was.
// Safe to call on any thread, also while another thread starts SDL.
std::optional<RgbaImage> rasterize_svg(std::string_view svg, int width, int height,
                                       std::string& error);

// Decodes a PNG: any colour type and bit depth comes out as RGBA8, a tRNS chunk as
// alpha. A header claiming a side above `largest_image_side` is refused before
// anything is decoded. On failure nothing is returned and `error` says why; on
// success `error` is left as it was. One thread at a time: SDL2_image sets its PNG
// decoder up on the first call.
std::optional<RgbaImage> decode_png(std::string_view bytes, std::string& error);

} // namespace dravelo
