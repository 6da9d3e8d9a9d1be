// The normal layout.
#include "ui/normal_layout.h"

#include "ui/central_placeholder.h"

namespace dravelo {

void draw_normal_layout(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    draw_central_placeholder(app, labels, shell);
}

} // namespace dravelo
