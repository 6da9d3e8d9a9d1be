// Filtering, moving through and shuffling the selection.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "app/factory.h"
#include "app/selection.h"
#include "support/fixtures.h"

namespace dravelo {
namespace {

using testing::entry;
using testing::every_position;

// The Spanish texts of the selection, in its order.
std::vector<std::string> selected(const DraveloApp& app) {
    // filtered holds catalog positions; spanish_at maps them to their Spanish texts, keeping the
    // selection's order.
    return testing::spanish_at(app.catalog, app.filtered);
}

using Texts = std::vector<std::string>;

// Six entries across levels A1 to B2 and five categories. Only Gracias carries a transcription and
// an example, and the search must not reach either of them.
DraveloApp app_with_catalog() {
    DraveloApp app;
    app.catalog = {
        entry("Hola", "Hello", Level::A1, "Saludos"),
        entry("¡Hola a todos!", "Hello everyone!", Level::A2, "Saludos"),
        entry("Mañana", "Tomorrow", Level::A1, "Días"),
        entry("Hasta mañana", "See you tomorrow", Level::B1, "Despedidas"),
        entry("La estación", "The station", Level::B2, "Ciudad"),
        entry("Gracias", "Thank you", Level::A1, "Cortesía"),
    };
    // Position 5 is Gracias.
    app.catalog[5].transcription = "'grasyas";
    app.catalog[5].examples = {{"Muchas gracias por todo.", "Thanks a lot for everything."}};
    return app;
}

TEST(ApplyFilter, CombinesLevelsCategoryAndSearch) {
    // Each case gives the active levels, the category (none meaning any), the search and the
    // expected texts in catalog order. An empty level list selects nothing, and levels may repeat
    // or come in any order. The category must match exactly. The search is trimmed of blanks,
    // including the ideographic space U+3000, and matched regardless of case, Ñ included. Inner
    // spaces and accents are compared as typed. Only the Spanish and English texts are searched.
    struct Case {
        const char* name;
        std::vector<Level> levels;
        std::optional<std::string> category;
        std::string search;
        Texts expected;
    } cases[] = {
        {"everything",
         {Level::A1, Level::A2, Level::B1, Level::B2},
         {},
         "",
         {"Hola", "¡Hola a todos!", "Mañana", "Hasta mañana", "La estación", "Gracias"}},
        {"no levels", {}, {}, "hola", {}},
        {"levels in any order with repeats",
         {Level::B2, Level::A1, Level::B2},
         {},
         "",
         {"Hola", "Mañana", "La estación", "Gracias"}},
        {"category", {Level::A1, Level::A2}, "Saludos", "", {"Hola", "¡Hola a todos!"}},
        {"category is exact", {Level::A1}, "saludos", "", {}},
        {"spaces only", {Level::A1}, {}, " \t\u3000 ", {"Hola", "Mañana", "Gracias"}},
        {"capitals with blanks", {Level::A1, Level::A2}, {}, "  HOLA ", {"Hola", "¡Hola a todos!"}},
        {"english text", {Level::A1}, {}, "Hello", {"Hola"}},
        {"capital Ñ", {Level::A1, Level::B1}, {}, "MAÑANA", {"Mañana", "Hasta mañana"}},
        {"no accent folding", {Level::A1, Level::B1}, {}, "manana", {}},
        {"no accent folding in ó", {Level::B2}, {}, "La estacion", {}},
        {"inner space counts", {Level::B1}, {}, "hasta  mañana", {}},
        {"transcription not searched", {Level::A1}, {}, "grasyas", {}},
        {"examples not searched", {Level::A1}, {}, "todo", {}},
        {"category not searched", {Level::A1}, {}, "cortesía", {}},
    };
    for (Case& c : cases) {
        // Each case starts from a fresh app, so no filter or index carries over between cases.
        DraveloApp app = app_with_catalog();
        app.settings.active_levels = c.levels;
        app.selected_category = c.category;
        app.search_text = c.search;
        // The index starts at 3 so the check below shows that apply_filter resets it, even when
        // the selection shrinks or empties.
        app.settings.index = 3;
        apply_filter(app);
        EXPECT_EQ(selected(app), c.expected) << c.name;
        EXPECT_EQ(app.settings.index, 0u) << c.name;
    }
}

// With the option on, a search typed without accents finds text with them; one typed
// with them finds what it finds without the option.
TEST(ApplyFilter, IgnoringAccentsFindsAccentedTextFromAPlainSearch) {
    // Each search is tried with the ignore-accents option off and on, and the results are compared
    // with the matching list.
    struct Case {
        const char* search;
        Texts without_option, with_option;
    } cases[] = {
        {"manana", {}, {"Mañana", "Hasta mañana"}},
        {"MANANA", {}, {"Mañana", "Hasta mañana"}},
        {"estacion", {}, {"La estación"}},
        {"mañana", {"Mañana", "Hasta mañana"}, {"Mañana", "Hasta mañana"}},
        {"estación", {"La estación"}, {"La estación"}},
        {"hola", {"Hola", "¡Hola a todos!"}, {"Hola", "¡Hola a todos!"}},
        {"estacíon", {}, {}}, // marks where the text has none: compared as typed
        {"cortesia", {}, {}}, // the category is still not searched
    };
    for (const Case& c : cases)
        for (const bool ignore_accents : {false, true}) {
            DraveloApp app = app_with_catalog();
            app.study_options.ignore_accents = ignore_accents;
            app.search_text = c.search;
            apply_filter(app);
            EXPECT_EQ(selected(app), ignore_accents ? c.with_option : c.without_option)
                << c.search << (ignore_accents ? " ignoring accents" : "");
            // In both option states, filtered is left exactly as selection_in_catalog_order gives
            // it.
            EXPECT_EQ(selection_in_catalog_order(app), app.filtered) << c.search;
        }
}

TEST(ApplyFilter, SelectsCatalogPositionsAndLeavesLastIndexAlone) {
    DraveloApp app = app_with_catalog();
    // apply_filter resets settings.index but must leave last_index as it was.
    app.last_index = 4;
    apply_filter(app);
    EXPECT_EQ(app.filtered, every_position(app.catalog));
    EXPECT_EQ(app.last_index, 4u) << "the frame driver sees the move to 0 as a card change";
}

TEST(ApplyFilter, BringsBackCatalogOrderAfterAShuffle) {
    DraveloApp app = app_with_catalog();
    apply_filter(app);
    // Shuffles until Hola no longer leads, at most 20 times, so the filter below has a changed
    // order to undo.
    for (int i = 0; i < 20 && selected(app)[0] == "Hola"; ++i)
        shuffle_cards(app);
    app.settings.index = 2;
    // Every Spanish text here contains an a, so all six are selected and only their order is in
    // question.
    app.search_text = "a";
    apply_filter(app);
    EXPECT_EQ(selected(app), (Texts{"Hola", "¡Hola a todos!", "Mañana", "Hasta mañana",
                                    "La estación", "Gracias"}));
    EXPECT_EQ(app.settings.index, 0u);
}

TEST(Navigation, WrapsAtBothEndsAndIgnoresAnEmptySelection) {
    DraveloApp app = app_with_catalog();
    apply_filter(app); // six cards
    // Starting at index 0 of six, previous wraps to 5 and next wraps back to 0. Later, two steps
    // back from 0 land on 5 and then 4.
    struct Step {
        void (*move)(DraveloApp&);
        std::size_t expected;
    } steps[] = {{previous_card, 5}, {next_card, 0},     {next_card, 1},
                 {previous_card, 0}, {previous_card, 5}, {previous_card, 4}};
    for (const Step& step : steps) {
        step.move(app);
        EXPECT_EQ(app.settings.index, step.expected);
    }

    // With no active levels the selection is empty. Moving or shuffling must then leave the index
    // at 0, and browse_card returns null.
    app.settings.active_levels.clear();
    apply_filter(app);
    next_card(app);
    previous_card(app);
    shuffle_cards(app);
    EXPECT_EQ(app.settings.index, 0u);
    EXPECT_TRUE(app.filtered.empty());
    EXPECT_EQ(browse_card(app), nullptr);
}

TEST(Shuffle, KeepsTheEntriesAndResetsThePosition) {
    DraveloApp app = app_with_catalog();
    apply_filter(app);
    app.settings.index = 3;
    shuffle_cards(app);
    EXPECT_EQ(app.settings.index, 0u);
    std::vector<std::size_t> shuffled = app.filtered;
    // Sorting the shuffled positions gives back every catalog position, so the shuffle neither
    // drops nor repeats a card.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, every_position(app.catalog));

    // A one-card selection survives a shuffle unchanged, and browse_card still finds that card.
    app.settings.active_levels = {Level::B2};
    apply_filter(app);
    shuffle_cards(app);
    EXPECT_EQ(selected(app), Texts{"La estación"});
    ASSERT_NE(browse_card(app), nullptr);
    EXPECT_EQ(browse_card(app)->spanish, "La estación");
}

// Forty entries give 40! orders, so two equal orders by chance are practically impossible.
std::vector<Expression> forty_entries() {
    std::vector<Expression> catalog;
    for (int i = 0; i < 40; ++i)
        catalog.push_back(entry("frase " + std::to_string(i)));
    return catalog;
}

// A few shuffles in a row of a state seeded with `seed`.
std::vector<std::vector<std::size_t>> shuffled_orders(std::uint64_t seed) {
    DraveloApp app;
    app.catalog = forty_entries();
    app.shuffle_seed = seed;
    apply_filter(app);
    std::vector<std::vector<std::size_t>> orders;
    for (int round = 0; round < 3; ++round) {
        shuffle_cards(app);
        orders.push_back(app.filtered);
    }
    return orders;
}

// The same seed must give the same three orders, another seed must give different ones, and each
// order must be a permutation of all forty positions.
TEST(Shuffle, ASeedReplaysItsOrdersEachAPermutation) {
    const std::vector<std::vector<std::size_t>> orders = shuffled_orders(7);
    EXPECT_EQ(shuffled_orders(7), orders) << "seeded alike, shuffled alike";
    EXPECT_NE(shuffled_orders(8), orders) << "another seed, other orders";
    for (std::vector<std::size_t> order : orders) {
        std::sort(order.begin(), order.end());
        EXPECT_EQ(order, every_position(forty_entries()));
    }
}

TEST(Shuffle, EveryStartSeedsItsOwnOrders) {
    // Both apps are made the same way, so only a seed chosen anew at each start can make their
    // first shuffles differ.
    DraveloApp first = create_app(forty_entries(), std::nullopt);
    DraveloApp second = create_app(forty_entries(), std::nullopt);
    shuffle_cards(first);
    shuffle_cards(second);
    EXPECT_NE(first.filtered, second.filtered) << "one chance in 40! of the same order";
}

TEST(Shuffle, EveryOrderOfThreeIsReachedEvenly) {
    DraveloApp app;
    app.catalog = {entry("a"), entry("b"), entry("c")};
    std::map<Texts, int> seen;
    constexpr int rounds = 27000;
    for (int i = 0; i < rounds; ++i) {
        // Filtering again each round puts a, b, c back in catalog order, so every shuffle starts
        // from the same order.
        apply_filter(app);
        shuffle_cards(app);
        ++seen[selected(app)];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        // 4500 expected, standard deviation 61; swapping with any position instead of
        // 0..i gives some orders 4000 and others 5000.
        EXPECT_GT(count, 4200) << ::testing::PrintToString(order);
        EXPECT_LT(count, 4800) << ::testing::PrintToString(order);
    }
}

} // namespace
} // namespace dravelo
