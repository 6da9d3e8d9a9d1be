// The catalog shipped with the program, loaded through the real loader.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "data/catalog.h"
#include "data/category_names.h"

namespace dravelo {
namespace {

class EmbeddedCatalog : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { catalog_ = new std::vector<Expression>(load_embedded_catalog()); }
    static void TearDownTestSuite() { delete catalog_; }
    static const std::vector<Expression>& catalog() { return *catalog_; }

  private:
    static inline std::vector<Expression>* catalog_ = nullptr;
};

TEST_F(EmbeddedCatalog, HasItsShape) {
    ASSERT_EQ(catalog().size(), 587u);
    std::set<std::string> phrases;
    for (const Expression& e : catalog()) {
        EXPECT_EQ(e.level, Level::A1) << e.spanish;
        EXPECT_EQ(e.examples.size(), 2u) << e.spanish;
        EXPECT_TRUE(phrases.insert(e.spanish).second) << "repeated phrase: " << e.spanish;
        for (const std::string* text : {&e.spanish, &e.transcription, &e.english})
            EXPECT_FALSE(text->empty()) << e.spanish;
        for (const Example& example : e.examples)
            EXPECT_FALSE(example.spanish.empty() || example.english.empty()) << e.spanish;
    }
}

TEST_F(EmbeddedCatalog, UsesTheThirtySevenCategories) {
    std::map<std::string, std::size_t> sizes;
    for (const CategoryCount& c : category_list(catalog(), {Level::A1}))
        sizes[c.category] = c.count;
    const std::set<std::string> expected = {
        "Afirmación", "Animales",  "Bebidas",      "Cantidades",  "Casa",        "Ciudad",
        "Clima",      "Colores",   "Comida",       "Compras",     "Comunicación", "Cortesía",
        "Cuerpo",     "Deporte",   "Descripciones", "Despedidas", "Días",        "Emociones",
        "Expresiones", "Familia",  "Naturaleza",   "Necesidades", "Números",     "Orientación",
        "Planes",     "Presentación", "Reacciones", "Respuestas", "Restaurante", "Ropa",
        "Rutina",     "Salud",     "Saludos",      "Tecnología",  "Tiempo",      "Trabajo",
        "Transporte"};
    std::set<std::string> got;
    for (const auto& [category, size] : sizes) {
        got.insert(category);
        EXPECT_TRUE(english_category_name(category)) << category << " has an English name";
    }
    EXPECT_EQ(got, expected);

    EXPECT_EQ(sizes["Comunicación"], 65u);
    EXPECT_EQ(sizes["Comida"], 62u);
    EXPECT_EQ(sizes["Cortesía"], 59u);
    EXPECT_EQ(sizes["Ciudad"], 41u);
    EXPECT_EQ(sizes["Casa"], 39u);
    std::size_t tiny = 0;
    for (const auto& [category, size] : sizes) {
        if (size <= 2)
            ++tiny;
        if (category != "Comunicación" && category != "Comida" && category != "Cortesía" &&
            category != "Ciudad") {
            EXPECT_LE(size, 39u) << category << " would outrank the five largest";
        }
    }
    EXPECT_EQ(tiny, 3u) << "three categories hold only one or two entries";
}

TEST_F(EmbeddedCatalog, HoldsTheFiveKnownEntries) {
    struct Known {
        const char *spanish, *transcription, *english, *category;
    } known[] = {
        {"Hola", "'ola", "Hello", "Saludos"},
        {"Buenos días", "'bwenos 'dias", "Good morning", "Saludos"},
        {"Los padres", "los 'pathres", "The parents", "Familia"},
        {"Marrón", "ma'rron", "Brown", "Colores"},
        {"Todo claro", "'totho 'klaro", "All clear", "Respuestas"},
    };
    for (const Known& k : known) {
        const auto found = std::find_if(catalog().begin(), catalog().end(),
                                        [&](const Expression& e) { return e.spanish == k.spanish; });
        ASSERT_NE(found, catalog().end()) << k.spanish;
        EXPECT_EQ(found->transcription, k.transcription);
        EXPECT_EQ(found->english, k.english);
        EXPECT_EQ(found->category, k.category);
    }
    const Expression& hola = *std::find_if(catalog().begin(), catalog().end(),
                                           [](const Expression& e) { return e.spanish == "Hola"; });
    EXPECT_EQ(hola.examples[0].spanish, "Hola, ¿cómo estás?");
    EXPECT_EQ(hola.examples[0].english, "Hello, how are you?");
    EXPECT_EQ(hola.examples[1].spanish, "¡Hola! Me llamo Carlos.");
    EXPECT_EQ(hola.examples[1].english, "Hello! My name is Carlos.");
}

} // namespace
} // namespace dravelo
