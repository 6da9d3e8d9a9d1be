// Reading single pixels of an RGBA image in tests.
#pragma once

#include <array>
#include <cstddef>

#include "platform/rgba_image.h"

namespace dravelo::testing {

using Rgba = std::array<int, 4>;

inline Rgba pixel_at(const RgbaImage& image, int x, int y) {
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

} // namespace dravelo::testing
