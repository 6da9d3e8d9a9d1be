// Reading the pixels of RGBA images in tests.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

#include "platform/rgba_image.h"

namespace dravelo::testing {

using Rgba = std::array<int, 4>;

inline Rgba pixel_at(const RgbaImage& image, int x, int y) {
    const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                     static_cast<std::size_t>(x)) *
                    4;
    return {image.pixels[at], image.pixels[at + 1], image.pixels[at + 2], image.pixels[at + 3]};
}

// The largest difference of one byte between two images of the same size.
inline int largest_difference(const RgbaImage& a, const RgbaImage& b) {
    int largest = 0;
    for (std::size_t at = 0; at < a.pixels.size() && at < b.pixels.size(); ++at)
        largest = std::max(largest, std::abs(a.pixels[at] - b.pixels[at]));
    return largest;
}

} // namespace dravelo::testing
