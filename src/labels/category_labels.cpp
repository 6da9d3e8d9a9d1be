// The stored name, in English beside its English name, and the count.
#include "labels/category_labels.h"

namespace dravelo {

std::string category_entry_text(const CategoryCount& entry, UILanguage language) {
    std::string text = entry.category;
    if (language == UILanguage::English) {
        text += " \u00B7 ";
        text += english_category_name(entry.category).value_or(entry.category);
    }
    text += " (" + std::to_string(entry.count) + ")";
    return text;
}

} // namespace dravelo
