// The category drop-down: ImGui's combo for the popup, drawn in the theme's widget looks.
#include "ui/category_dropdown.h"

#include <string>

#include <imgui.h>

#include "app/selection.h"
#include "labels/category_labels.h"
#include "ui/dropdown.h"

namespace dravelo {
namespace {

void choose(DraveloApp& app) {
    apply_filter(app);
    ImGui::CloseCurrentPopup();
}

} // namespace

void draw_category_entries(DraveloApp& app, const Labels& labels,
                           const std::vector<CategoryCount>& categories, UILanguage language,
                           WindowShell& shell) {
    int id = 0;
    if (dropdown_entry(labels.all_categories, !app.selected_category, id++, "category_entry_all",
                       shell)) {
        app.selected_category.reset();
        choose(app);
    }
    for (const CategoryCount& category : categories) {
        // Compared after each entry's own click, so later entries show the new choice.
        const bool selected = app.selected_category == category.category;
        if (dropdown_entry(category_entry_text(category, language), selected, id++,
                           "category_entry_" + category.category, shell)) {
            app.selected_category = category.category;
            choose(app);
        }
    }
}

void draw_category_dropdown(DraveloApp& app, const Labels& labels, WindowShell& shell) {
    // The button shows the stored text, never its English name.
    const std::string preview = app.selected_category.value_or(labels.all_categories);
    if (!begin_dropdown("category_dropdown", preview, "category_dropdown",
                        ImGui::GetContentRegionAvail().x, shell))
        return;
    draw_category_entries(app, labels, category_list(app.catalog, app.settings.active_levels),
                          app.settings.ui_language, shell);
    ImGui::EndCombo();
}

} // namespace dravelo
