// SDL hands out its X11 connection and window through its window-manager information.
#include "platform/x11_window.h"

#include <SDL_syswm.h>

namespace dravelo {

std::optional<X11Window> x11_window(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return X11Window{info.info.x11.display, info.info.x11.window};
#else
    (void)window; // an SDL built without X11
#endif
    return std::nullopt;
}

} // namespace dravelo
