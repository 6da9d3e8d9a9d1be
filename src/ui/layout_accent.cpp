// The accent of the layouts follows the current card's level.
#include "ui/layout_accent.h"

namespace dravelo {

palette::AccentComponents layout_accent(const DraveloApp& app) {
    if (app.filtered.empty())
        return palette::empty_accent;
    return palette::level_accent(app.filtered[app.settings.index].level);
}

} // namespace dravelo
