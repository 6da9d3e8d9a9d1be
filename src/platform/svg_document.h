// An SVG picture read into the shapes it draws, in the subset our own pictures use.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/svg_geometry.h"
#include "platform/svg_path.h"
#include "platform/svg_style.h"

namespace dravelo {

// A <path> or <rect>: its outline in its own units, the transform into the view box's
// units, and how it is painted.
struct SvgShape {
    PathData outline;
    Affine transform;
    SvgStyle style;
};

struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

struct SvgDocument {
    ViewBox view_box;
    std::vector<SvgShape> shapes; // in drawing order
};

// The document's shapes, or nothing when the document is unusable (see svg_raster.h).
std::optional<SvgDocument> read_svg_document(std::string_view text);

} // namespace dravelo
