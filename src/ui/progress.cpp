// How far through the selection the current card is.
#include "ui/progress.h"

#include "ui/layout_accent.h"
#include "ui/layout_math.h"
#include "ui/widgets.h"

namespace dravelo {

void draw_progress(const DraveloApp& app, float width, WindowShell& shell) {
    const float fraction = progress_fraction(app.settings.index, app.filtered.size());
    progress_bar(fraction, progress_text(fraction), palette::opaque_accent(layout_accent(app)),
                 width);
    note_item(shell, "progress_bar");
}

} // namespace dravelo
