// The full-screen layout.
#include "ui/fullscreen_layout.h"

#include "ui/central_placeholder.h"

namespace dravelo {

void draw_fullscreen_layout(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    draw_central_placeholder(app, labels, shell);
}

} // namespace dravelo
