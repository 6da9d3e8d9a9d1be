// Pixels in memory: 8-bit red, green, blue and alpha, rows top to bottom, alpha not premultiplied.
#pragma once

#include <cstdint>
#include <vector>

namespace dravelo {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4 bytes
};

} // namespace dravelo
