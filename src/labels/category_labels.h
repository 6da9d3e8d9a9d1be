// The category filter's entry texts in both languages.
#pragma once

#include <string>

#include "data/category_names.h"
#include "labels/ui_language.h"

namespace dravelo {

// "Comida (62)" in Spanish, "Comida · Food (62)" in English.
std::string category_entry_text(const CategoryCount& entry, UILanguage language);

} // namespace dravelo
