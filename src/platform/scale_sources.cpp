// The environment's scale settings, and the X resources of the display SDL opened.
#include "platform/scale_sources.h"

#include <cstdlib>

#include "platform/x11_window.h"

namespace dravelo {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

} // namespace

ScaleSources read_scale_sources(SDL_Window* window) {
    ScaleSources sources;
    sources.dravelo_scale = environment("DRAVELO_SCALE");
    const auto x11 = window != nullptr ? x11_window(window) : std::nullopt;
    if (window == nullptr || x11)
        sources.gdk_scale = environment("GDK_SCALE");
    if (x11) {
        // As the server held it when SDL connected: xrdb loads it at the session's start.
        const char* resources = XResourceManagerString(x11->display);
        sources.x_resources = resources != nullptr ? resources : "";
    }
    return sources;
}

} // namespace dravelo
