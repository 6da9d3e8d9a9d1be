// The picture being drawn: premultiplied colours in floats, shapes composed in order.
#pragma once

#include <vector>

#include "platform/rgba_image.h"
#include "platform/svg_coverage.h"

namespace dravelo {

// Each channel from 0 to 1.
struct Rgb {
    float red = 0;
    float green = 0;
    float blue = 0;
};

struct Canvas {
    int width = 0;
    int height = 0;
    // Premultiplied red, green, blue and alpha a pixel, rows top to bottom.
    std::vector<float> pixels;
};

Canvas blank_canvas(int width, int height);

// Lays `colour` at `opacity` over the canvas (source over) in proportion to how much of
// each pixel the spans cover. The spans come in order of row, then x; where spans of a
// row overlap, the overlap counts once.
void paint_spans(Canvas& canvas, const std::vector<Span>& spans, Rgb colour, float opacity);

// Straight-alpha bytes, each rounded to the nearest.
RgbaImage to_straight_rgba(const Canvas& canvas);

} // namespace dravelo
