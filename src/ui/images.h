// The five pictures and how they are drawn.
#pragma once

#include <imgui.h>

#include "app/window_shell.h"

namespace dravelo {

SvgPicture icon_picture();
SvgPicture logo_picture();
SvgPicture arrow_left_picture();
SvgPicture arrow_right_picture();
SvgPicture shuffle_picture();

// The largest size within `max_width` × `max_height` that keeps the picture's aspect ratio.
ImVec2 fit_within(const SvgPicture& picture, float max_width, float max_height);

// Draws the picture as an item of exactly `size` points.
void draw_picture(WindowShell& shell, const SvgPicture& picture, ImVec2 size);

} // namespace dravelo
