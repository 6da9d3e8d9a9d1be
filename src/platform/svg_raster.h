// Turns SVG documents into straight-alpha RGBA pixels of a chosen size.
#pragma once

#include <string_view>

#include "platform/rgba_image.h"

namespace dravelo {

// Scales the document's view box to fill exactly width × height pixels; callers ask
// for a size with the document's aspect ratio. A document that cannot be parsed or
// drawn gives a fully transparent image of the requested size, so a broken asset
// shows as nothing rather than stopping the program.
//
// Only the subset of SVG our own pictures use is drawn:
// - one root <svg> with a viewBox, or else width and height (plain numbers);
// - <g>, <path> and <rect> (x, y, width, height, rx, ry), each with an optional
//   transform of translate, scale and matrix items;
// - path data with M, L, H, V, C, S, Q and Z in absolute and relative forms;
// - fill, fill-opacity, stroke, stroke-width, stroke-opacity and stroke-linecap (butt or
//   round), inherited from enclosing <svg> and <g>; colours as #rgb, #rrggbb or none.
//   Fills follow the nonzero rule; stroke joins are always round.
// Other elements are skipped with their content, other attributes ignored (opacity,
// style and stroke-linejoin among them; entities in values are not decoded). A
// document is unusable when it is not well-formed, its root is not <svg>, or a
// supported attribute has a value outside this subset (named colours, rotate(),
// arcs in path data, square caps, units on numbers…).
RgbaImage rasterize_svg(std::string_view svg, int width, int height);

} // namespace dravelo
