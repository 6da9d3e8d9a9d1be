// Notes and practice kept under a renamed phrase's old text follow it to the new one.
#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/phrase_keys.h"
#include "data/catalog_renames.h"
#include "files/paths.h"
#include "practice/practice_file.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"

namespace dravelo {
namespace {

using testing::entry;

// The catalog after renaming. Per the cases below, the renames move "El coche" to "El carro" and
// "Un billete" to "Un boleto".
const std::vector<Expression> renamed_catalog{entry("El carro"), entry("Un boleto")};

// When both texts carry notes, the new text keeps its own note first, then a blank line, then the
// old note. Identical notes are kept once. If the catalog still lists the old text, nothing moves.
TEST(RenamedPhrases, NotesMoveToTheNewText) {
    struct Case {
        const char* name;
        Notes before;
        std::vector<Expression> catalog;
        Notes after;
    } cases[] = {
        {"old only",
         {{"El coche", "mine"}, {"Hola", "hi"}},
         renamed_catalog,
         {{"El carro", "mine"}, {"Hola", "hi"}}},
        {"both, different",
         {{"El coche", "old"}, {"El carro", "new"}},
         renamed_catalog,
         {{"El carro", "new\n\nold"}}},
        {"both, the same",
         {{"El coche", "same"}, {"El carro", "same"}},
         renamed_catalog,
         {{"El carro", "same"}}},
        {"two renames",
         {{"El coche", "a"}, {"Un billete", "b"}},
         renamed_catalog,
         {{"El carro", "a"}, {"Un boleto", "b"}}},
        {"old text still a phrase",
         {{"El coche", "mine"}},
         {entry("El carro"), entry("El coche")},
         {{"El coche", "mine"}}},
        {"nothing under an old text",
         {{"El carro", "new"}},
         renamed_catalog,
         {{"El carro", "new"}}},
    };
    for (auto& c : cases) {
        Notes notes = c.before;
        const bool moved = move_renamed_notes(notes, c.catalog);
        // The returned flag must match whether the notes changed at all.
        EXPECT_EQ(moved, notes != c.before) << c.name;
        EXPECT_EQ(notes, c.after) << c.name;
        // A second pass must find nothing to move and leave the notes as they are.
        EXPECT_FALSE(move_renamed_notes(notes, c.catalog)) << c.name << ": moved twice";
        EXPECT_EQ(notes, c.after) << c.name << ": moved twice";
    }
}

// A card reviewed once on the given day and due three days later. Two such cards differ only in
// their review and due days, which is what the merge compares.
CardMemory reviewed_on(Day day) {
    CardMemory memory;
    memory.stability = 3;
    memory.difficulty = 5;
    memory.last_review = day;
    memory.due = day + 3;
    memory.reviews = 1;
    return memory;
}

// Each direction merges on its own. "El carro" takes Spanish-to-English from "El coche", because
// day 100 is later than 90. It also gains the old English-to-Spanish from day 50, which it lacked.
// "Un boleto" keeps its own day 30 over the old day 20. Log entries are renamed too, while "Hola"
// is untouched.
TEST(RenamedPhrases, PracticeMovesToTheNewTextWithEachDirectionsLaterReview) {
    PracticeRecord record;
    record.cards["El coche"] = {reviewed_on(100), reviewed_on(50)};
    record.cards["El carro"] = {reviewed_on(90), std::nullopt};
    record.cards["Hola"] = {reviewed_on(10), std::nullopt};
    record.log = {{100, "El coche", Direction::spanish_to_english, Grade::good, 0},
                  {90, "El carro", Direction::spanish_to_english, Grade::hard, 0},
                  {10, "Hola", Direction::spanish_to_english, Grade::easy, 0}};
    record.cards["Un billete"] = {std::nullopt, reviewed_on(20)};
    record.cards["Un boleto"] = {std::nullopt, reviewed_on(30)};

    ASSERT_TRUE(move_renamed_practice(record, renamed_catalog));
    EXPECT_FALSE(record.cards.contains("El coche"));
    EXPECT_FALSE(record.cards.contains("Un billete"));
    EXPECT_EQ(record.cards["El carro"], (CardDirections{reviewed_on(100), reviewed_on(50)}));
    EXPECT_EQ(record.cards["Un boleto"], (CardDirections{std::nullopt, reviewed_on(30)}));
    EXPECT_EQ(record.cards["Hola"], (CardDirections{reviewed_on(10), std::nullopt}));
    EXPECT_EQ(record.log[0].spanish, "El carro");
    EXPECT_EQ(record.log[2].spanish, "Hola");

    // A copy that shows a second pass changes nothing and reports false.
    const PracticeRecord moved = record;
    EXPECT_FALSE(move_renamed_practice(record, renamed_catalog));
    EXPECT_EQ(record, moved);
}

// Practice under an old text stays where it is while the catalog still lists that text.
TEST(RenamedPhrases, AnOldTextThatIsStillAPhraseKeepsItsPractice) {
    PracticeRecord record;
    record.cards["El coche"] = {reviewed_on(100), std::nullopt};
    record.log = {{100, "El coche", Direction::spanish_to_english, Grade::good, 0}};
    const PracticeRecord before = record;
    EXPECT_FALSE(move_renamed_practice(record, {entry("El carro"), entry("El coche")}));
    EXPECT_EQ(record, before);
}

// create_app applies the renames to the notes and practice it loads. It leaves both files on disk
// exactly as they were written.
TEST(RenamedPhrases, StartUpMovesInMemoryAndWritesNothing) {
    testing::TempDir dir;
    const std::string notes_text = R"({"notes": {"El coche": "rojo"}})";
    PracticeRecord practice;
    practice.cards["El coche"] = {reviewed_on(100), std::nullopt};
    practice.log = {{100, "El coche", Direction::spanish_to_english, Grade::good, 0}};
    const std::string practice_text = format_practice(practice);
    testing::write_text(*notes_path(dir.path), notes_text);
    testing::write_text(*practice_path(dir.path), practice_text);

    const DraveloApp app = create_app(renamed_catalog, dir.path);
    ASSERT_EQ(app.practice.record.log.size(), 1u);
    EXPECT_EQ(app.notes, (Notes{{"El carro", "rojo"}}));
    EXPECT_TRUE(app.practice.record.cards.contains("El carro"));
    EXPECT_EQ(app.practice.record.log[0].spanish, "El carro");
    EXPECT_EQ(testing::read_text(*notes_path(dir.path)), notes_text);
    EXPECT_EQ(testing::read_text(*practice_path(dir.path)), practice_text);
}

// No rename's target is another rename's source, so one pass settles every text, and no source is
// listed twice. Comparing addresses keeps an entry from being paired with itself.
TEST(RenamedPhrases, NoTextIsRenamedTwiceOrToAnOldText) {
    for (const CatalogRename& a : catalog_renames())
        for (const CatalogRename& b : catalog_renames()) {
            EXPECT_NE(a.to, b.from) << a.to << " is renamed again";
            if (&a != &b)
                EXPECT_NE(a.from, b.from) << a.from << " is renamed twice";
        }
}

} // namespace
} // namespace dravelo
