// The pictures and how they are drawn.
#pragma once

#include <vector>

#include <imgui.h>

#include "ui/window_shell.h"

namespace dravelo {

// The sizes the screens draw the pictures at, in points.
inline constexpr float icon_side = 56;               // full-screen top bar
inline constexpr float logo_max_height = 64;         // options panel
inline constexpr float navigation_picture_box = 18;  // navigation buttons
inline constexpr float exit_picture_box = 16;        // full-screen exit button
inline constexpr float phrase_speaker_picture = 20;  // the card phrase's speaker button
inline constexpr float example_speaker_picture = 14; // an example's speaker button

SvgPicture icon_picture();
SvgPicture logo_picture();
SvgPicture arrow_left_picture();
SvgPicture arrow_right_picture();
SvgPicture shuffle_picture();
SvgPicture speaker_picture();

// The largest size within `max_width` × `max_height` that keeps the picture's aspect ratio.
ImVec2 fit_within(const SvgPicture& picture, float max_width, float max_height);

// A picture at the size a screen draws it.
struct PictureUse {
    SvgPicture picture;
    ImVec2 size;
};

// The pictures the screens draw with a window of ordinary size, so they can be
// rasterised before the first frame.
std::vector<PictureUse> pictures_in_use();

// Draws the picture as an item of exactly `size` points.
void draw_picture(WindowShell& shell, const SvgPicture& picture, ImVec2 size);

} // namespace dravelo
