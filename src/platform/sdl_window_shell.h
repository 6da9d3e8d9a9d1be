// The window shell of the running program: full-screen requests and picture textures.
#pragma once

#include <map>
#include <string>

#include <SDL.h>

#include "app/window_shell.h"

namespace dravelo {

class SdlWindowShell : public WindowShell {
  public:
    explicit SdlWindowShell(SDL_Window* window) : window_(window) {}
    ~SdlWindowShell() override;
    SdlWindowShell(const SdlWindowShell&) = delete;
    SdlWindowShell& operator=(const SdlWindowShell&) = delete;

    void set_fullscreen(bool fullscreen) override;
    // Rasterised once per picture and pixel size, then kept as an OpenGL texture.
    ImTextureID picture_texture(const SvgPicture& picture, float width, float height) override;

  private:
    SDL_Window* window_;
    std::map<std::string, unsigned> textures_; // "id@WxH" → texture name
};

} // namespace dravelo
