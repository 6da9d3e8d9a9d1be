// The category list, the English names and the drop-down entry texts.
#include <gtest/gtest.h>

#include "data/category_names.h"
#include "labels/category_labels.h"
#include "support/fixtures.h"

namespace dravelo {
namespace {

using testing::entry;

// Only entries whose level is active are counted, per exact category string, sorted by raw bytes.
// Uppercase ASCII sorts before lowercase, so "Saludos" comes before "saludos", and the multibyte
// "É" sorts after both. "Días" follows "Despedidas" because 'i' is above 'e'.
TEST(CategoryList, CountsActiveLevelsInByteOrder) {
    const std::vector<Expression> catalog = {
        entry("a", "", Level::A1, "Saludos"),    entry("b", "", Level::A1, "Salud"),
        entry("c", "", Level::A1, "Éxito"),      entry("d", "", Level::A1, "Días"),
        entry("e", "", Level::A1, "Despedidas"), entry("f", "", Level::B1, "Casa"),
        entry("g", "", Level::A1, "Cantidades"), entry("h", "", Level::A1, "Saludos"),
        entry("i", "", Level::A1, "saludos"),
    };
    const auto list = category_list(catalog, {Level::A1});
    std::vector<std::pair<std::string, std::size_t>> got;
    for (const auto& c : list)
        got.emplace_back(c.category, c.count);
    const std::vector<std::pair<std::string, std::size_t>> expected = {
        {"Cantidades", 1}, {"Despedidas", 1}, {"Días", 1}, {"Salud", 1},
        {"Saludos", 2},    {"saludos", 1},    {"Éxito", 1}};
    EXPECT_EQ(got, expected) << "Casa is B1 only and absent";

    // No active levels gives an empty list, and listing a level twice does not double its count.
    EXPECT_TRUE(category_list(catalog, {}).empty());
    EXPECT_EQ(category_list(catalog, {Level::B1, Level::B1}).at(0).count, 1u);
}

// Lookup is exact: "Transicion" without the accent has an English name but "Transición" has none,
// and lowercase or empty names give nullopt.
TEST(CategoryNames, EnglishNamesAreMatchedExactly) {
    struct Case {
        std::string_view stored;
        std::optional<std::string_view> english;
    } cases[] = {
        {"Comida", "Food"},
        {"Cortesía", "Politeness"},
        {"Éxito", "Success"},
        {"Pregunta", "Questions"},
        {"Transicion", "Transition"},
        {"Transición", std::nullopt},
        {"Descripción", "Description"},
        {"Descripciones", "Descriptions"},
        {"Desconocimiento", "Not knowing"},
        {"Slang", "Slang"},
        {"comida", std::nullopt},
        {"Acciones", "Actions"},
        {"Vivienda", "Housing"},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(english_category_name(c.stored), c.english) << c.stored;
}

// Spanish shows "name (count)". English shows "name · English name (count)", falling back to the
// stored name when there is no English one.
TEST(CategoryNames, EntryTextInEachLanguage) {
    struct Case {
        CategoryCount entry;
        std::string spanish, english;
    } cases[] = {
        {CategoryCount{"Comida", 62}, "Comida (62)", "Comida \u00B7 Food (62)"},
        {CategoryCount{"Transición", 2}, "Transición (2)", "Transición \u00B7 Transición (2)"},
        {CategoryCount{"Transicion", 3}, "Transicion (3)", "Transicion \u00B7 Transition (3)"},
        {CategoryCount{"Slang", 1}, "Slang (1)", "Slang \u00B7 Slang (1)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(category_entry_text(c.entry, UILanguage::Spanish), c.spanish);
        EXPECT_EQ(category_entry_text(c.entry, UILanguage::English), c.english);
    }
}

} // namespace
} // namespace dravelo
