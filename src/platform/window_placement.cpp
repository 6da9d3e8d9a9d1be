// Leaves the main window's position to the window manager.
#include "platform/window_placement.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>
#endif

namespace dravelo {

void leave_placement_to_window_manager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    // SDL marks even an undefined position as chosen by the user, and window
    // managers then keep the window where SDL put it instead of placing it.
    XSizeHints* hints = XAllocSizeHints();
    if (hints == nullptr)
        return;
    long supplied = 0;
    if (XGetWMNormalHints(info.info.x11.display, info.info.x11.window, hints, &supplied) != 0) {
        hints->flags &= ~(USPosition | PPosition);
        XSetWMNormalHints(info.info.x11.display, info.info.x11.window, hints);
    }
    XFree(hints);
#else
    (void)window;
#endif
}

} // namespace dravelo
