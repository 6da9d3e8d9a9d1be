// The accent of the layouts follows the current card's level.
#include "ui/layout_accent.h"

#include "app/selection.h"

namespace dravelo {

palette::AccentComponents layout_accent(const DraveloApp& app) {
    const Expression* card = browse_card(app);
    return card ? palette::level_accent(card->level) : palette::empty_accent;
}

} // namespace dravelo
