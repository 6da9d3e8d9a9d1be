// The font atlas on the GPU as the single channel of coverage its glyphs have.
#include "platform/font_texture.h"

#include <cstdint>

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

namespace dravelo {
namespace {

// Swizzling is core from OpenGL 3.3; the context asked for is 3.2.
bool can_swizzle() {
    GLint major = 0, minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    return major > 3 || (major == 3 && minor >= 3) ||
           SDL_GL_ExtensionSupported("GL_ARB_texture_swizzle");
}

// The renderer's own set-up uploads the atlas as RGBA: four bytes for every byte of
// coverage, each converted and copied on the way to the first frame. It is handed
// one white pixel instead, and its texture of it is deleted again.
void create_renderer_objects_without_atlas(ImFontAtlas& atlas) {
    const int width = atlas.TexWidth, height = atlas.TexHeight;
    unsigned int white = 0xFFFFFFFF;
    atlas.TexPixelsRGBA32 = &white;
    atlas.TexWidth = atlas.TexHeight = 1;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    atlas.TexPixelsRGBA32 = nullptr;
    atlas.TexWidth = width;
    atlas.TexHeight = height;
}

} // namespace

void create_render_objects(ImFontAtlas& atlas) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    create_renderer_objects_without_atlas(atlas);

    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    if (can_swizzle()) {
        const GLint white_with_coverage[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white_with_coverage);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        unsigned char* pixels = nullptr;
        atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture)));
    atlas.ClearTexData(); // the GPU holds it now
}

void destroy_font_texture(ImFontAtlas& atlas) {
    const auto texture = static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(atlas.TexID));
    if (texture != 0)
        glDeleteTextures(1, &texture);
    atlas.SetTexID(nullptr);
}

} // namespace dravelo
