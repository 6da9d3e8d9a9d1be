// The window shell of the running program: full-screen requests and picture textures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/rgba_image.h"
#include "ui/images.h"
#include "ui/window_shell.h"

namespace dravelo {

// A picture rasterised ahead of its first use, under its texture key.
struct RasterisedPicture {
    std::string key;
    RgbaImage image;
};

// Rasterises the pictures for `pixel_scale` pixels per point. Needs neither the
// window nor ImGui, so it can run on another thread during start-up.
std::vector<RasterisedPicture> rasterise_pictures(const std::vector<PictureUse>& uses,
                                                  float pixel_scale);

class SdlWindowShell : public WindowShell {
  public:
    explicit SdlWindowShell(SDL_Window* window) : window_(window) {}
    ~SdlWindowShell() override;
    SdlWindowShell(const SdlWindowShell&) = delete;
    SdlWindowShell& operator=(const SdlWindowShell&) = delete;

    void set_fullscreen(bool fullscreen) override;
    // Rasterised once per picture and pixel size, then kept as an OpenGL texture.
    ImTextureID picture_texture(const SvgPicture& picture, float width, float height) override;
    // Keeps pictures rasterised ahead; each is uploaded when first drawn.
    void add_rasterised(std::vector<RasterisedPicture> pictures);

  private:
    SDL_Window* window_;
    std::map<std::string, unsigned> textures_; // "id@WxH" → texture name
    std::map<std::string, RgbaImage> waiting_; // rasterised, not uploaded yet
};

} // namespace dravelo
