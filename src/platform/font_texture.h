// The font atlas on the GPU as the single channel of coverage its glyphs have.
#pragma once

struct ImFontAtlas;

namespace dravelo {

// Creates the renderer's shaders and buffers, and uploads the baked atlas as one
// byte a pixel, sampled as white with the coverage for alpha (four bytes a pixel
// where the GL cannot swizzle). Frees the atlas's pixels on the CPU. Needs the GL
// context current and the renderer initialised.
void create_render_objects(ImFontAtlas& atlas);

// Deletes the texture `create_render_objects` made.
void destroy_font_texture(ImFontAtlas& atlas);

} // namespace dravelo
