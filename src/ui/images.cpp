// The embedded SVG pictures with their identifiers and view boxes.
#include "ui/images.h"

#include <algorithm>

#include "assets/assets.h"

namespace dravelo {

// The two numbers are the picture's own width and height; fit_within scales from them, so they set
// the aspect ratio.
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
SvgPicture speaker_picture() {
    return {"bytes://../../assets/speaker.svg", assets::speaker_svg, 24, 24};
}

// The smaller scale keeps both sides inside the limits. For the logo, 572 × 627 in 1e6 × 64: 64 /
// 627 ≈ 0.102 wins, giving about 58.4 × 64.
ImVec2 fit_within(const SvgPicture& picture, float max_width, float max_height) {
    const float scale = std::min(max_width / picture.width, max_height / picture.height);
    return {picture.width * scale, picture.height * scale};
}

// A picture drawn at two sizes is listed twice, as the arrow at 18 and 16 and the speaker at 20
// and 14 are, because the shell is asked for a texture by picture and size.
std::vector<PictureUse> pictures_in_use() {
    const ImVec2 navigation(navigation_picture_box, navigation_picture_box);
    // The logo's width leaves the panel's width free; its height decides.
    return {{logo_picture(), fit_within(logo_picture(), 1e6f, logo_max_height)},
            {arrow_left_picture(), navigation},
            {shuffle_picture(), navigation},
            {arrow_right_picture(), navigation},
            {arrow_left_picture(), ImVec2(exit_picture_box, exit_picture_box)},
            {icon_picture(), ImVec2(icon_side, icon_side)},
            {speaker_picture(), ImVec2(phrase_speaker_picture, phrase_speaker_picture)},
            {speaker_picture(), ImVec2(example_speaker_picture, example_speaker_picture)}};
}

void draw_picture(WindowShell& shell, const SvgPicture& picture, ImVec2 size) {
    // The same size goes to the texture request and to the item, so the texture matches what is
    // drawn.
    ImGui::Image(shell.picture_texture(picture, size.x, size.y), size);
}

} // namespace dravelo
