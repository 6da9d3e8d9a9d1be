// The category filter's entry texts in both languages.
#pragma once

#include <string>
#include <string_view>

#include "data/category_names.h"
#include "labels/ui_language.h"

namespace dravelo {

// "Comida" in Spanish, "Comida · Food" in English.
std::string category_name_text(std::string_view category, UILanguage language);

// "Comida (62)" in Spanish, "Comida · Food (62)" in English.
std::string category_entry_text(const CategoryCount& entry, UILanguage language);

} // namespace dravelo
