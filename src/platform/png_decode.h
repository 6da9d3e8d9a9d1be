// Decodes PNG bytes into 8-bit straight-alpha RGBA pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rgba_image.h"

namespace dravelo {

// Any PNG colour type and bit depth comes out as RGBA8, with a tRNS chunk turned into
// alpha. On failure `error` gets the decoder's description and nothing is returned;
// on success `error` is left as it was.
std::optional<RgbaImage> decode_png(std::string_view bytes, std::string& error);

} // namespace dravelo
