// The A2 to B2 pack switched on and off: where its entries go in the catalog, what
// stays of the selection, the learner's phrases and what is kept under the pack's texts.
#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/file_writes.h"
#include "app/own_phrases.h"
#include "app/phrase_pack.h"
#include "app/practice_mode.h"
#include "app/selection.h"
#include "files/paths.h"
#include "settings/pack_options_file.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::entry;
using testing::spanish_at;

std::vector<Expression> a1() {
    return {entry("Hola", "Hello"), entry("Adiós", "Goodbye")};
}

std::vector<Expression> pack() {
    return {entry("Me da igual", "I don't mind", Level::A2),
            entry("Ojalá", "I hope so", Level::B1, "Deseos"),
            entry("Chévere", "Cool", Level::B2, "Slang")};
}

std::vector<std::string> catalog_texts(const DraveloApp& app) {
    std::vector<std::string> texts;
    for (const Expression& e : app.catalog)
        texts.push_back(e.spanish);
    return texts;
}

// dir is declared before app, so the folder exists when create_app reads it. The function pack
// itself is passed, not its entries.
struct PhrasePack : ::testing::Test {
    testing::TempDir dir;
    DraveloApp app = create_app(a1(), dir.path, {}, pack);

    // Switches on every level and reapplies the filter, so the pack's A2 to B2 entries are not
    // filtered out.
    void all_levels() {
        app.settings.active_levels = {Level::A1, Level::A2, Level::B1, Level::B2};
        apply_filter(app);
    }
};

// After switching on, the order is built-in (Hola, Adiós), then the pack's kept entries, then the
// learner's own. builtin_count 4 counts built-in and pack entries together. The pack's "Chévere"
// is dropped in favour of the learner's, so pack_count is 2 and index 4 is an own phrase.
// Switching off brings builtin_count back to 2 and keeps both own phrases.
TEST_F(PhrasePack, OnItsEntriesFollowTheCatalogsAndPrecedeTheLearnersOwn) {
    all_levels();
    add_own_phrases(app, {entry("Chévere", "Cool (mine)"), entry("Qué onda", "What's up")});
    set_pack(app, true, pack());
    // The learner's "Chévere" stands; the pack's is left out.
    EXPECT_EQ(catalog_texts(app), (std::vector<std::string>{"Hola", "Adiós", "Me da igual", "Ojalá",
                                                            "Chévere", "Qué onda"}));
    EXPECT_EQ(app.builtin_count, 4u);
    EXPECT_EQ(app.pack_count, 2u);
    EXPECT_EQ(app.catalog[4].english, "Cool (mine)");
    EXPECT_TRUE(is_own_phrase(app, 4));
    EXPECT_FALSE(is_own_phrase(app, 3));

    set_pack(app, false, {});
    EXPECT_EQ(catalog_texts(app),
              (std::vector<std::string>{"Hola", "Adiós", "Chévere", "Qué onda"}));
    EXPECT_EQ(app.builtin_count, 2u);
    EXPECT_EQ(app.pack_count, 0u);
}

// With the search "s" and index 1 on "Nos vemos", switching the pack on puts "Ojalá" before it.
// The shown card must stay "Nos vemos" though its position moves, and the day-100 practice queue
// grows by exactly one card.
TEST_F(PhrasePack, TheCardShownStaysAndTheSearchAndPracticeSeeThePack) {
    all_levels();
    add_own_phrases(app, {entry("Nos vemos", "See you")});
    app.search_text = "s";
    apply_filter(app);
    app.settings.index = 1;
    ASSERT_EQ(browse_card(app)->spanish, "Nos vemos");
    refresh_practice_queue(app, 100);
    const int waiting = cards_waiting(app.practice);

    set_pack(app, true, pack());
    EXPECT_EQ(spanish_at(app.catalog, app.filtered),
              (std::vector<std::string>{"Adiós", "Ojalá", "Nos vemos"}));
    EXPECT_EQ(browse_card(app)->spanish, "Nos vemos");
    refresh_practice_queue(app, 100);
    EXPECT_EQ(cards_waiting(app.practice), waiting + 1);
}

// Switching off removes only catalog entries. Notes and practice keyed by a pack text stay in
// place.
TEST_F(PhrasePack, NotesAndPracticeUnderThePacksTextsStayWhileItIsOff) {
    set_pack(app, true, pack());
    app.notes["Ojalá"] = "with subjunctive";
    app.practice.record.cards["Ojalá"].spanish_to_english = CardMemory{3, 5, 90, 93, 1, 0};
    set_pack(app, false, {});
    EXPECT_EQ(app.notes.at("Ojalá"), "with subjunctive");
    EXPECT_TRUE(app.practice.record.cards.contains("Ojalá"));
}

// The options file appears only once the pack has been chosen. A later create_app on the same
// folder reads it and starts with the pack on, this time including "Chévere", since no own phrase
// competes.
TEST_F(PhrasePack, TheChoiceIsKeptInItsOwnFileAndTheNextStartFollowsIt) {
    write_changed_files(app);
    wait_until_written(app);
    EXPECT_FALSE(std::filesystem::exists(*pack_options_path(dir.path))) << "written once chosen";
    EXPECT_EQ(app.catalog.size(), 2u) << "off unless chosen";

    set_pack(app, true, pack());
    write_changed_files(app);
    wait_until_written(app);
    EXPECT_EQ(parse_pack_options(testing::read_text(*pack_options_path(dir.path))),
              PackOptions{true});
    const DraveloApp again = create_app(a1(), dir.path, {}, pack);
    EXPECT_EQ(catalog_texts(again),
              (std::vector<std::string>{"Hola", "Adiós", "Me da igual", "Ojalá", "Chévere"}));
}

// Only a lone boolean a2_b2 is accepted. A number, a missing key or a repeated key each give no
// options, and format then parse round-trips.
TEST(PackOptionsFile, ReadsOnlyItsOneFlag) {
    struct Case {
        const char* text;
        std::optional<PackOptions> expected;
    } cases[] = {
        {R"({"a2_b2": true})", PackOptions{true}},
        {R"({"a2_b2": false})", PackOptions{false}},
        {R"({"a2_b2": 1})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"a2_b2": true, "a2_b2": false})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parse_pack_options(c.text), c.expected) << c.text;
    EXPECT_EQ(parse_pack_options(format_pack_options(PackOptions{true})), PackOptions{true});
}

} // namespace
} // namespace dravelo
