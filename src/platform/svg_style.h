// How an element is painted and placed: presentation attributes and transforms.
#pragma once

#include <optional>
#include <string_view>

#include "platform/svg_canvas.h"
#include "platform/svg_coverage.h"
#include "platform/svg_geometry.h"
#include "platform/svg_xml.h"

namespace dravelo {

// The presentation attributes an element takes from its ancestors unless it sets them.
struct SvgStyle {
    std::optional<Rgb> fill = Rgb{}; // none when empty; black unless set
    float fill_opacity = 1;
    std::optional<Rgb> stroke;
    float stroke_opacity = 1;
    double stroke_width = 1;
    LineCap line_cap = LineCap::butt;
};

// Applies the tag's presentation attributes over the inherited style; false when one
// of them has a value we cannot draw. Joins are always drawn round, so stroke-linejoin
// is not read.
bool read_style(const XmlTag& tag, SvgStyle& style);

// A transform list of translate, scale and matrix items, applied right to left as SVG
// lists them; nothing for any other item or a malformed list.
std::optional<Affine> parse_transform(std::string_view text);

} // namespace dravelo
