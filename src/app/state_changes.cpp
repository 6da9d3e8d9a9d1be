// Mode changes shared by the controls.
#include "app/state_changes.h"

#include "app/practice_mode.h"
#include "app/selection.h"
#include "text/unicode.h"

namespace dravelo {

void set_fullscreen(DraveloApp& app, bool fullscreen) {
    app.fullscreen = fullscreen;
}

void set_auto_scroll(DraveloApp& app, bool on) {
    app.settings.auto_scroll = on;
    // last_auto_advance is measured from this frame's time.
    if (on)
        app.last_auto_advance = app.frame_time;
}

void set_ignore_accents(DraveloApp& app, bool on) {
    app.study_options.ignore_accents = on;
    // An empty search compares no keys, so its result cannot change, and the selection keeps its
    // order and index.
    if (!trim(app.search_text).empty())
        apply_filter(app);
}

void clear_search(DraveloApp& app) {
    app.search_text.clear();
    // apply_filter also puts the index back at 0.
    apply_filter(app);
}

void take_central_area(DraveloApp& app) {
    close_practice(app);
    set_fullscreen(app, false);
}

} // namespace dravelo
