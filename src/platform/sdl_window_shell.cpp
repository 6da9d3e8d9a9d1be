// SVG pictures rasterised at the pixel size they are drawn at, uploaded once.
#include "platform/sdl_window_shell.h"

#include <cmath>

#include <SDL_opengl.h>

#include "platform/svg_raster.h"

namespace dravelo {

SdlWindowShell::~SdlWindowShell() {
    for (const auto& [key, texture] : textures_)
        glDeleteTextures(1, &texture);
}

void SdlWindowShell::set_fullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

ImTextureID SdlWindowShell::picture_texture(const SvgPicture& picture, float width, float height) {
    // Rasterise for the framebuffer's pixels so pictures stay sharp on dense screens.
    const float scale = ImGui::GetIO().DisplayFramebufferScale.x;
    const int pixel_width = std::max(1, static_cast<int>(std::lround(width * scale)));
    const int pixel_height = std::max(1, static_cast<int>(std::lround(height * scale)));
    const std::string key = std::string(picture.id) + "@" + std::to_string(pixel_width) + "x" +
                            std::to_string(pixel_height);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        const RgbaImage image = rasterize_svg(picture.svg, pixel_width, pixel_height);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.pixels.data());
        found = textures_.emplace(key, texture).first;
    }
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(found->second));
}

} // namespace dravelo
