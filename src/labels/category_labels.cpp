// The stored name, in English beside its English name, and the count.
#include "labels/category_labels.h"

namespace dravelo {

std::string category_name_text(std::string_view category, UILanguage language) {
    std::string text(category);
    if (language == UILanguage::English) {
        text += " \u00B7 ";
        text += english_category_name(category).value_or(category);
    }
    return text;
}

std::string category_entry_text(const CategoryCount& entry, UILanguage language) {
    return category_name_text(entry.category, language) + " (" + std::to_string(entry.count) + ")";
}

} // namespace dravelo
