// SVG pictures rasterised by SDL2_image at the pixel size they are drawn at, uploaded once.
#include "platform/sdl_window_shell.h"

#include <cmath>
#include <cstdio>

#include <SDL_opengl.h>

#include "platform/image_decode.h"

namespace dravelo {

// Deletes every texture uploaded through picture_texture; images still in waiting_ were never
// uploaded, so they need no GL call.
SdlWindowShell::~SdlWindowShell() {
    for (const auto& [key, texture] : textures_)
        glDeleteTextures(1, &texture);
}

// SDL_WINDOW_FULLSCREEN_DESKTOP covers the screen at its current resolution without changing the
// display mode; 0 returns to a window.
void SdlWindowShell::set_fullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

namespace {

struct PixelSize {
    int width, height;
};

// Rounds to the nearest pixel and never goes below one, so 24 points at scale 1.5 gives 36 pixels
// and a 0.2-point size still gets 1.
PixelSize pixel_size(float width, float height, float pixel_scale) {
    return {std::max(1, static_cast<int>(std::lround(width * pixel_scale))),
            std::max(1, static_cast<int>(std::lround(height * pixel_scale)))};
}

// The pixel size is part of the key, so one picture drawn at two sizes keeps two textures, such as
// the id followed by "@36x24" and "@48x32".
std::string texture_key(std::string_view id, PixelSize size) {
    return std::string(id) + "@" + std::to_string(size.width) + "x" + std::to_string(size.height);
}

unsigned upload(const RgbaImage& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of four-byte RGBA pixels always meet a four-byte alignment, so no row padding is read.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return texture;
}

// The picture's pixels; one that cannot be drawn, which the tests of every embedded
// picture rule out, is said on standard error and shows as nothing.
RgbaImage picture_pixels(const SvgPicture& picture, PixelSize size) {
    std::string error;
    if (std::optional<RgbaImage> image = rasterize_svg(picture.svg, size.width, size.height, error))
        return std::move(*image);
    std::fprintf(stderr, "Warning: the picture %.*s cannot be drawn at %d x %d pixels: %s\n",
                 static_cast<int>(picture.id.size()), picture.id.data(), size.width, size.height,
                 error.c_str());
    // The fallback is zero-filled, which is transparent black, and has the asked size, so it is
    // cached under the same key as a real raster.
    return RgbaImage{
        size.width, size.height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4)};
}

} // namespace

// Keys are built as picture_texture builds them, so a result passed to add_rasterised is found
// only when drawn at the same pixel scale. Any other scale misses and is rasterised at draw time.
std::vector<RasterisedPicture> rasterise_pictures(const std::vector<PictureUse>& uses,
                                                  float pixel_scale) {
    std::vector<RasterisedPicture> pictures;
    for (const PictureUse& use : uses) {
        const PixelSize size = pixel_size(use.size.x, use.size.y, pixel_scale);
        pictures.push_back({texture_key(use.picture.id, size), picture_pixels(use.picture, size)});
    }
    return pictures;
}

// A later batch replaces an image waiting under the same key.
void SdlWindowShell::add_rasterised(std::vector<RasterisedPicture> pictures) {
    for (RasterisedPicture& picture : pictures)
        waiting_.insert_or_assign(std::move(picture.key), std::move(picture.image));
}

ImTextureID SdlWindowShell::picture_texture(const SvgPicture& picture, float width, float height) {
    // Rasterised for the framebuffer's pixels so pictures stay sharp on dense screens.
    const PixelSize size = pixel_size(width, height, ImGui::GetIO().DisplayFramebufferScale.x);
    // Lookup order is uploaded texture, then image rasterised ahead, then rasterising now on the
    // drawing thread.
    const std::string key = texture_key(picture.id, size);
    auto found = textures_.find(key);
    if (found == textures_.end()) {
        const auto ready = waiting_.find(key);
        const RgbaImage image =
            ready != waiting_.end() ? std::move(ready->second) : picture_pixels(picture, size);
        // The prepared image has been moved out, so its entry is dropped; each prepared image is
        // uploaded at most once.
        if (ready != waiting_.end())
            waiting_.erase(ready);
        found = textures_.emplace(key, upload(image)).first;
    }
    // ImGui's texture id carries the GL texture name as an integer widened to pointer size.
    return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(found->second));
}

} // namespace dravelo
