// Leaves the main window's position to the window manager.
#include "platform/window_placement.h"

#include <X11/Xutil.h>

#include "platform/x11_window.h"

namespace dravelo {

void leave_placement_to_window_manager(SDL_Window* window) {
    const auto x11 = x11_window(window);
    if (!x11)
        return;
    // SDL marks even an undefined position as chosen by the user, and window
    // managers then keep the window where SDL put it instead of placing it.
    XSizeHints* hints = XAllocSizeHints();
    if (hints == nullptr)
        return;
    long supplied = 0;
    if (XGetWMNormalHints(x11->display, x11->window, hints, &supplied) != 0) {
        hints->flags &= ~(USPosition | PPosition);
        XSetWMNormalHints(x11->display, x11->window, hints);
    }
    XFree(hints);
}

} // namespace dravelo
