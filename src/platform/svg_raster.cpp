// Draws each shape of the document in turn: its fill, then its stroke.
#include "platform/svg_raster.h"

#include <algorithm>

#include "platform/svg_canvas.h"
#include "platform/svg_coverage.h"
#include "platform/svg_document.h"
#include "platform/svg_flatten.h"

namespace dravelo {
namespace {

// Well under the 1/16 pixel between sample rows, so curves look as smooth as lines.
constexpr double flattening_tolerance = 0.03;

void draw(const SvgDocument& document, Canvas& canvas) {
    const ViewBox& box = document.view_box;
    const Affine to_pixels = multiply(scaling(canvas.width / box.width, canvas.height / box.height),
                                      translation(-box.x, -box.y));
    for (const SvgShape& shape : document.shapes) {
        const SvgStyle& style = shape.style;
        const Affine transform = multiply(to_pixels, shape.transform);
        const std::vector<Polyline> lines =
            flatten_path(shape.outline, transform, flattening_tolerance);
        if (style.fill)
            paint_spans(canvas, fill_spans(lines, canvas.height), *style.fill, style.fill_opacity);
        // A stretched transform would make the stroke's width differ with its direction;
        // we keep one width, the transform's average scale.
        const double half_width = style.stroke_width * length_scale(transform) / 2;
        if (style.stroke && half_width > 0)
            paint_spans(canvas, stroke_spans(lines, half_width, style.line_cap, canvas.height),
                        *style.stroke, style.stroke_opacity);
    }
}

} // namespace

RgbaImage rasterize_svg(std::string_view svg, int width, int height) {
    Canvas canvas = blank_canvas(std::max(width, 0), std::max(height, 0));
    if (canvas.width == 0 || canvas.height == 0)
        return to_straight_rgba(canvas);
    // The whole document is read before anything is drawn, so a broken one draws nothing.
    if (const std::optional<SvgDocument> document = read_svg_document(svg))
        draw(*document, canvas);
    return to_straight_rgba(canvas);
}

} // namespace dravelo
