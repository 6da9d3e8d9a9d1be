// Mode changes shared by the controls.
#include "app/state_changes.h"

namespace dravelo {

void set_fullscreen(DraveloApp& app, bool fullscreen) {
    app.fullscreen = fullscreen;
}

void set_auto_scroll(DraveloApp& app, bool on) {
    app.settings.auto_scroll = on;
    if (on)
        app.last_auto_advance = app.frame_time;
}

} // namespace dravelo
