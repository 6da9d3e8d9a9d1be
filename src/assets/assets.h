// The files of assets/ and the fonts, compiled into the executable at build time.
#pragma once

#include <string_view>

namespace dravelo::assets {
extern const std::string_view catalog_json;
extern const std::string_view phrases_a2_b2_json;
extern const std::string_view icon_svg;
extern const std::string_view logo_svg;
extern const std::string_view arrow_left_svg;
extern const std::string_view arrow_right_svg;
extern const std::string_view shuffle_svg;
extern const std::string_view speaker_svg;
extern const std::string_view icon_png;
extern const std::string_view inter_regular;
extern const std::string_view inter_italic;
extern const std::string_view inter_semibold;
} // namespace dravelo::assets
