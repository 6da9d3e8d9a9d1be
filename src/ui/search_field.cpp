// Searching the Spanish and English texts of the catalog.
#include "ui/search_field.h"

#include "app/selection.h"
#include "ui/widgets.h"

namespace dravelo {

void draw_search_field(DraveloApp& app, const Labels& labels, WindowShell& shell, ImVec2 size) {
    const bool changed = text_field("search", app.search_text, labels.search_hint, size, ImVec2(12, 8));
    note_item(shell, "search_field");
    if (changed)
        apply_filter(app);
}

} // namespace dravelo
