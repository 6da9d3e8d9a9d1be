// The embedded SVG pictures with their identifiers and view boxes.
#include "ui/images.h"

#include <algorithm>

#include "assets/assets.h"

namespace dravelo {

SvgPicture icon_picture() {
    return {"bytes://../../assets/icon.svg", assets::icon_svg, 512, 512};
}
SvgPicture logo_picture() {
    return {"bytes://../../assets/logo.svg", assets::logo_svg, 572, 627};
}
SvgPicture arrow_left_picture() {
    return {"bytes://../../assets/arrow_left.svg", assets::arrow_left_svg, 24, 24};
}
SvgPicture arrow_right_picture() {
    return {"bytes://../../assets/arrow_right.svg", assets::arrow_right_svg, 24, 24};
}
SvgPicture shuffle_picture() {
    return {"bytes://../../assets/shuffle.svg", assets::shuffle_svg, 24, 24};
}

ImVec2 fit_within(const SvgPicture& picture, float max_width, float max_height) {
    const float scale = std::min(max_width / picture.width, max_height / picture.height);
    return {picture.width * scale, picture.height * scale};
}

void draw_picture(WindowShell& shell, const SvgPicture& picture, ImVec2 size) {
    ImGui::Image(shell.picture_texture(picture, size.x, size.y), size);
}

} // namespace dravelo
