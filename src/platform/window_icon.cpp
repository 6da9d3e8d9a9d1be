// The window's icon, made ready off the GUI thread and handed to the window system.
#include "platform/window_icon.h"

#include <cstdint>

#include <X11/Xatom.h>

#include "platform/image_decode.h"
#include "platform/x11_window.h"

namespace dravelo {

// Reserves two header values plus one per four bytes. Each pixel's bytes are widened to 32 bits
// before shifting, so alpha 0xFF shifted by 24 stays unsigned: RGBA 10 20 30 FF becomes
// 0xFF102030. Bytes after the last whole pixel are dropped.
std::vector<long> x11_icon_property(const RgbaImage& image) {
    std::vector<long> property;
    property.reserve(2 + image.pixels.size() / 4);
    property.push_back(image.width);
    property.push_back(image.height);
    for (std::size_t at = 0; at + 3 < image.pixels.size(); at += 4) {
        const std::uint32_t red = image.pixels[at], green = image.pixels[at + 1],
                            blue = image.pixels[at + 2], alpha = image.pixels[at + 3];
        property.push_back(static_cast<long>(alpha << 24 | red << 16 | green << 8 | blue));
    }
    return property;
}

// Nothing when the PNG does not decode; otherwise the pixels and their X11 layout travel together,
// so the GUI thread only hands them over.
std::optional<WindowIcon> prepare_window_icon(std::string_view png, std::string& error) {
    std::optional<RgbaImage> image = decode_png(png, error);
    if (!image)
        return std::nullopt;
    // SDL would make the same property on the GUI thread, after two copies of the pixels.
    std::vector<long> property = x11_icon_property(*image);
    return WindowIcon{std::move(*image), std::move(property)};
}

void set_window_icon(SDL_Window* window, const WindowIcon& icon) {
    if (const auto x11 = x11_window(window)) {
        const Atom name = XInternAtom(x11->display, "_NET_WM_ICON", False);
        // With format 32, Xlib takes the count in `long` items, not bytes: the property's own
        // size.
        XChangeProperty(x11->display, x11->window, name, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(icon.x11_property.data()),
                        static_cast<int>(icon.x11_property.size()));
        // Sends the request now rather than at the connection's next flush.
        XFlush(x11->display);
        return;
    }
    const RgbaImage& image = icon.image;
    // The surface borrows the image's packed rows (pitch of four bytes per pixel) and is freed
    // once SDL has been given the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height, 32,
        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface != nullptr) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

} // namespace dravelo
