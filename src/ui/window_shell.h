// What drawing code asks of the window. The platform implements it; tests fake it.
#pragma once

#include <string_view>

#include <imgui.h>

namespace dravelo {

// One of the pictures compiled into the program.
struct SvgPicture {
    std::string_view id;  // e.g. "bytes://../../assets/icon.svg"
    std::string_view svg; // the document
    float width, height;  // its view box, for the aspect ratio
};

class WindowShell {
  public:
    virtual ~WindowShell() = default;
    virtual void set_fullscreen(bool fullscreen) = 0;
    // A texture of the picture rasterised for `width` × `height` logical points.
    virtual ImTextureID picture_texture(const SvgPicture& picture, float width, float height) = 0;
    // Told the screen rectangle of each named control as it is drawn, so tests can find
    // and click it; the running program has no use for it.
    virtual void note_control(std::string_view /*name*/, ImVec2 /*min*/, ImVec2 /*max*/) {}
};

} // namespace dravelo
