// Span coverage summed a pixel row at a time, then blended in premultiplied space.
#include "platform/svg_canvas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace dravelo {
namespace {

// Each sample row adds at most 1/16 of a pixel's coverage, so sixteen fully covered rows make one
// whole pixel.
constexpr double row_weight = 1.0 / sample_rows_per_pixel;

// What the spans cover in one pixel row: the parts of pixels where spans begin or
// end, and the whole pixels between as a running sum of starts and stops.
struct RowCoverage {
    std::vector<double> partial;     // width entries
    // A difference array: adding the entries from the left gives the whole-pixel coverage at each
    // x.
    std::vector<double> whole_steps; // width + 1 entries
    int first = 0;                   // pixels touched: [first, end)
    int end = 0;
};

// Width 10, span 2.25 to 5.5: partial[2] gets 0.75/16, whole_steps[3] gets +1/16, whole_steps[5]
// gets -1/16 and partial[5] gets 0.5/16. The running sum therefore gives pixels 3 and 4 a full
// 1/16 each.
void add_span(RowCoverage& row, double from, double to, int width) {
    // The negated test also drops spans with a NaN end.
    if (!(to > from))
        return;
    from = std::clamp(from, 0.0, static_cast<double>(width));
    to = std::clamp(to, 0.0, static_cast<double>(width));
    if (!(to > from))
        return;
    const int first = static_cast<int>(from);
    // A span ending exactly at the right edge gives to = width; capping last at width - 1 keeps
    // the index in range. It adds 1/16 to the last pixel.
    const int last = std::min(static_cast<int>(to), width - 1);
    if (first == last) {
        row.partial[first] += (to - from) * row_weight;
    } else {
        row.partial[first] += (first + 1 - from) * row_weight;
        row.whole_steps[first + 1] += row_weight;
        row.whole_steps[last] -= row_weight;
        row.partial[last] += (to - last) * row_weight;
    }
    row.first = std::min(row.first, first);
    row.end = std::max(row.end, last + 1);
}

// Clears each entry as it reads it, so the next pixel row starts from zero without clearing the
// whole row.
void blend_row(Canvas& canvas, int y, RowCoverage& row, Rgb colour, float opacity) {
    double whole = 0;
    float* pixel =
        canvas.pixels.data() + (static_cast<std::size_t>(y) * canvas.width + row.first) * 4;
    for (int x = row.first; x < row.end; ++x, pixel += 4) {
        whole += row.whole_steps[x];
        const double coverage = std::clamp(row.partial[x] + whole, 0.0, 1.0);
        row.partial[x] = 0;
        row.whole_steps[x] = 0;
        const float alpha = static_cast<float>(coverage) * opacity;
        // Zero alpha leaves the pixel untouched.
        if (alpha <= 0)
            continue;
        if (alpha >= 1) {
            // Covered: most pixels of a large fill.
            pixel[0] = colour.red;
            pixel[1] = colour.green;
            pixel[2] = colour.blue;
            pixel[3] = 1;
            continue;
        }
        // Source over in premultiplied form: red at alpha 0.25 over opaque blue (0, 0, 1, 1) gives
        // (0.25, 0, 0.75, 1).
        const float keep = 1 - alpha;
        pixel[0] = colour.red * alpha + pixel[0] * keep;
        pixel[1] = colour.green * alpha + pixel[1] * keep;
        pixel[2] = colour.blue * alpha + pixel[2] * keep;
        pixel[3] = alpha + pixel[3] * keep;
    }
    row.whole_steps[row.end] = 0;
    // This resets the range to empty, so the next row's min and max start over.
    row.first = canvas.width;
    row.end = 0;
}

// Rounded to the nearest; halves round up.
std::uint8_t to_byte(float value) {
    // 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

} // namespace

// All zeros is transparent black in premultiplied form.
Canvas blank_canvas(int width, int height) {
    return {width, height,
            std::vector<float>(
                static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0.0f)};
}

void paint_spans(Canvas& canvas, const std::vector<Span>& spans, Rgb colour, float opacity) {
    const int width = canvas.width;
    RowCoverage row{std::vector<double>(width, 0.0), std::vector<double>(width + 1, 0.0), width, 0};
    std::size_t i = 0;
    while (i < spans.size()) {
        // Division truncates toward zero, so sample rows -15 to -1 also give 0; the row >= 0 test
        // keeps them off pixel row 0.
        const int y = spans[i].row / sample_rows_per_pixel;
        const bool inside = spans[i].row >= 0 && y < canvas.height;
        while (i < spans.size() && spans[i].row / sample_rows_per_pixel == y) {
            // Overlapping spans of one sample row, as strokes give, join before counting.
            Span joined = spans[i++];
            // Relies on spans sorted by from within a row. Spans 1–4 and 3–6 join into 1–6, so the
            // overlap adds 1/16, not 2/16.
            for (; i < spans.size() && spans[i].row == joined.row && spans[i].from <= joined.to;
                 ++i)
                joined.to = std::max(joined.to, spans[i].to);
            if (inside)
                add_span(row, joined.from, joined.to, width);
        }
        if (inside)
            blend_row(canvas, y, row, colour, opacity);
    }
}

RgbaImage to_straight_rgba(const Canvas& canvas) {
    RgbaImage image{canvas.width, canvas.height,
                    std::vector<std::uint8_t>(canvas.pixels.size(), 0)};
    for (std::size_t at = 0; at < canvas.pixels.size(); at += 4) {
        const float alpha = canvas.pixels[at + 3];
        const std::uint8_t alpha_byte = to_byte(alpha);
        // An alpha that rounds to byte 0, such as 0.001, leaves the pixel all zero. This also
        // avoids dividing by a tiny alpha.
        if (alpha_byte == 0)
            continue; // stays 0, 0, 0, 0
        // A premultiplied red of 0.25 at alpha 0.5 becomes 0.5, stored as 128.
        const float unpremultiply = 1 / alpha;
        for (std::size_t channel = 0; channel < 3; ++channel)
            image.pixels[at + channel] = to_byte(canvas.pixels[at + channel] * unpremultiply);
        image.pixels[at + 3] = alpha_byte;
    }
    return image;
}

} // namespace dravelo
