// The window's icon, made ready off the GUI thread and handed to the window system.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/rgba_image.h"

namespace dravelo {

struct WindowIcon {
    RgbaImage image;
    // _NET_WM_ICON as X11 window managers read it: the width, the height, then each pixel
    // as 0xAARRGGBB, row by row; one `long` each, as Xlib takes 32-bit properties.
    std::vector<long> x11_property;
};

// The property of `image` as `WindowIcon::x11_property` describes it.
std::vector<long> x11_icon_property(const RgbaImage& image);

// Decodes the icon's PNG and lays out its X11 property. Nothing on failure, with
// `error` set. Touches nothing shared, so it may run beside the window's opening.
std::optional<WindowIcon> prepare_window_icon(std::string_view png, std::string& error);

// On X11 the property made ahead is set as it is; elsewhere SDL is handed the pixels.
void set_window_icon(SDL_Window* window, const WindowIcon& icon);

} // namespace dravelo
