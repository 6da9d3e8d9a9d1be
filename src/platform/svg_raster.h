// Turns SVG documents into straight-alpha RGBA pixels of a chosen size.
#pragma once

#include <string_view>

#include "platform/rgba_image.h"

namespace dravelo {

// Scales the document's view box to fill exactly width × height pixels; callers ask
// for a size with the document's aspect ratio. A document that cannot be parsed or
// drawn gives a fully transparent image of the requested size, so a broken asset
// shows as nothing rather than stopping the program.
RgbaImage rasterize_svg(std::string_view svg, int width, int height);

} // namespace dravelo
