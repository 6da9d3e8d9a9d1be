// The learner's own phrases in the catalog: read at start-up, added, changed, deleted
// and brought back, with the selection, the search and the practice queue in step.
#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/file_writes.h"
#include "app/own_phrases.h"
#include "app/phrases_loading.h"
#include "app/practice_mode.h"
#include "app/selection.h"
#include "files/paths.h"
#include "phrases/phrases_file.h"
#include "respelling/respelling.h"
#include "settings/pack_options_file.h"
#include "settings/settings_writer.h"
#include "support/fixtures.h"
#include "support/temp_dir.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

using testing::entry;
using testing::spanish_at;

// Three built-in entries, so own phrases start at catalog index 3 in the tests below.
std::vector<Expression> builtin() {
    return {entry("Hola", "Hello"), entry("Adiós", "Goodbye"), entry("Gracias", "Thanks")};
}

// Maps the filtered catalog indices to their Spanish text, in the order the browser shows them.
std::vector<std::string> shown(const DraveloApp& app) {
    return spanish_at(app.catalog, app.filtered);
}

std::string shown_card(const DraveloApp& app) {
    const Expression* card = browse_card(app);
    return card ? card->spanish : "";
}

struct OwnPhrases : ::testing::Test {
    testing::TempDir dir;
    // Created with no folder, so nothing is read or written unless a test recreates the app with
    // dir.path.
    DraveloApp app = create_app(builtin(), std::nullopt);

    void save_now() {
        write_changed_files(app);
        wait_until_written(app);
    }
};

TEST_F(OwnPhrases, StartUpAppendsThePhrasesFileAndWritesNothing) {
    const std::vector<Expression> mine{entry("Chévere", "Cool"), entry("Hola", "Hi (mine)"),
                                       entry("¿Me regalas un vaso de agua?", "Can I have water?")};
    const std::string text = format_phrases(mine);
    testing::write_text(*phrases_path(dir.path), text);

    app = create_app(builtin(), dir.path);
    EXPECT_EQ(app.builtin_count, 3u);
    // The catalog's own "Hola" stands; the learner's copy gives way to it.
    EXPECT_EQ(shown(app), (std::vector<std::string>{"Hola", "Adiós", "Gracias", "Chévere",
                                                    "¿Me regalas un vaso de agua?"}));
    EXPECT_EQ(app.catalog[0].english, "Hello");
    save_now();
    // The file is left byte for byte as it was, still holding the learner's Hola that the catalog
    // dropped.
    EXPECT_EQ(testing::read_text(*phrases_path(dir.path)), text);
}

// A file of thousands of phrases is read while the window shows; once read, the
// learner is where start-up would have put them, and their phrases stand over the pack's.
TEST_F(OwnPhrases, ALargeFileIsReadAfterStartUpAndEndsWhereStartUpWould) {
    std::vector<Expression> mine;
    for (int i = 0; i < 3000; ++i)
        mine.push_back(entry("Frase " + std::to_string(i) + std::string(300, 'a'),
                             "Phrase " + std::to_string(i)));
    mine.push_back(entry("Chévere", "Cool (mine)"));
    const std::string text = format_phrases(mine);
    // Guards that the file is big enough to be read after start-up; each of the 3000 phrases
    // carries 300 extra letters.
    ASSERT_GT(text.size(), phrases_read_at_start_bytes);
    testing::write_text(*phrases_path(dir.path), text);
    Settings settings;
    settings.index = 2000;
    settings.active_levels = {Level::A1, Level::B2};
    testing::write_text(*settings_path(dir.path), format_settings(settings));
    testing::write_text(*pack_options_path(dir.path), format_pack_options(PackOptions{true}));

    app = create_app(builtin(), dir.path, {}, [] {
        return std::vector<Expression>{entry("Chévere", "Cool", Level::B2),
                                       entry("Bacán", "Cool (Chile)", Level::B2)};
    });
    finish_loading_phrases(app, true);
    ASSERT_EQ(own_phrases(app).size(), 3001u);
    EXPECT_EQ(app.pack_count, 1u) << "the learner's Chévere stands";
    // Catalog order is built-ins at 0 to 2, then the pack's one surviving entry at 3, then the
    // learner's phrases.
    EXPECT_EQ(app.catalog[3].spanish, "Bacán");
    EXPECT_EQ(app.catalog.back().english, "Cool (mine)");
    EXPECT_EQ(app.filtered.size(), 3u + 1 + 3001);
    EXPECT_EQ(app.settings.index, 2000u);
    // Index 2000 in the filtered list is past the three built-ins and Bacán, so it lands on own
    // phrase 2000 − 4 = 1996.
    EXPECT_EQ(browse_card(app)->spanish.substr(0, 10), "Frase 1996");

    add_own_phrases(app, {entry("Qué onda", "What's up")});
    save_now();
    EXPECT_EQ(parse_phrases(testing::read_text(*phrases_path(dir.path)))->size(), 3002u);
}

TEST_F(OwnPhrases, AddedPhrasesAreShownSearchedAndSaved) {
    app = create_app(builtin(), dir.path);
    app.search_text = "thank";
    apply_filter(app);
    ASSERT_EQ(shown(app), std::vector<std::string>{"Gracias"});

    // Of the five, Hola is taken by a built-in, Sin inglés has no English and the second Mil
    // gracias repeats one already added, so only Mil gracias and Chao join.
    add_own_phrases(app, {entry("Mil gracias", "Thanks a lot"), entry("Hola", "taken"),
                          entry("Sin inglés", ""), entry("Mil gracias", "repeated"),
                          entry("Chao", "Bye")});
    // Chao is added but filtered out, since its English does not match the search thank.
    EXPECT_EQ(shown(app), (std::vector<std::string>{"Gracias", "Mil gracias"}));
    EXPECT_EQ(shown_card(app), "Mil gracias") << "the first phrase added is shown";
    ASSERT_EQ(own_phrases(app).size(), 2u);
    EXPECT_EQ(own_phrases(app)[1].spanish, "Chao");

    save_now();
    const auto saved = parse_phrases(testing::read_text(*phrases_path(dir.path)));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (std::vector<Expression>(own_phrases(app).begin(), own_phrases(app).end())));
}

TEST_F(OwnPhrases, APhraseWithoutRespellingGetsTheProgramsOwn) {
    Expression phrase = entry("Buenas noches", "Good night");
    // A blank respelling counts as none, so the program's respelling replaces it; a written one is
    // kept.
    phrase.transcription = "  ";
    Expression respelled = entry("Chévere", "Cool");
    respelled.transcription = "my own";
    add_own_phrases(app, {phrase, respelled});
    EXPECT_EQ(app.catalog[3].transcription, "'bwenas 'noches");
    EXPECT_EQ(app.catalog[4].transcription, "my own");
    phrase.spanish = "Hola hola";
    phrase.transcription = "";
    // Changing a phrase with an empty respelling recomputes it from the new Spanish text.
    change_own_phrase(app, 3, phrase);
    EXPECT_EQ(app.catalog[3].transcription, trim(respell("Hola hola")));
}

TEST_F(OwnPhrases, AnAddedPhraseJoinsThePracticeQueue) {
    // The pool starts with the three built-ins; after the add, a refresh appends the new phrase at
    // the pool's end with four cards waiting.
    refresh_practice_queue(app, 100);
    ASSERT_EQ(app.practice.pool.size(), 3u);
    add_own_phrases(app, {entry("Chao", "Bye")});
    refresh_practice_queue(app, 100);
    EXPECT_EQ(spanish_at(app.catalog, app.practice.pool).back(), "Chao");
    EXPECT_EQ(cards_waiting(app.practice), 4);
}

TEST_F(OwnPhrases, AChangedTextTakesItsNoteAndPracticeAlong) {
    add_own_phrases(app, {entry("Chau", "See ya")});
    app.notes["Chau"] = "Argentina";
    // Both the note and the practice record are keyed by the Spanish text, so a rename must move
    // them to the new key.
    app.practice.record.cards["Chau"].spanish_to_english = CardMemory{3, 5, 90, 93, 1, 0};
    app.search_text = "see ya";
    apply_filter(app);
    ASSERT_EQ(shown(app), std::vector<std::string>{"Chau"});

    change_own_phrase(app, 3, entry("Chao", "See ya later"));
    EXPECT_EQ(app.catalog[3].spanish, "Chao");
    EXPECT_EQ(app.notes, (Notes{{"Chao", "Argentina"}}));
    EXPECT_TRUE(app.practice.record.cards.contains("Chao"));
    EXPECT_FALSE(app.practice.record.cards.contains("Chau"));
    EXPECT_TRUE(app.notes_changed && app.practice.record_changed && app.phrases_changed);

    // The search sees the new text, and an entry that no longer passes leaves.
    app.search_text = "later";
    apply_filter(app);
    EXPECT_EQ(shown(app), std::vector<std::string>{"Chao"});
    change_own_phrase(app, 3, entry("Chao", "See ya"));
    // Changing back to See ya reruns the filter: the entry no longer matches later and leaves the
    // shown list.
    EXPECT_TRUE(shown(app).empty());
}

TEST_F(OwnPhrases, AChangeToATextTakenOrABuiltInEntryIsRefused) {
    add_own_phrases(app, {entry("Chao", "Bye"), entry("Chévere", "Cool")});
    // Cleared so the check below sees only the four refused changes.
    app.phrases_changed = false;
    const std::vector<Expression> before = app.catalog;
    // Refused in turn: a text another own phrase holds, a built-in's text, an empty English and a
    // change aimed at built-in index 0.
    change_own_phrase(app, 3, entry("Chévere", "Cool"));
    change_own_phrase(app, 3, entry("Hola", "Hi"));
    change_own_phrase(app, 3, entry("Chao", ""));
    change_own_phrase(app, 0, entry("Hola", "Hi"));
    EXPECT_EQ(app.catalog, before);
    EXPECT_FALSE(app.phrases_changed);
}

TEST_F(OwnPhrases, ADeletionKeepsTheShuffledOrderAndIsUndoneWithinTenSeconds) {
    add_own_phrases(app, {entry("Uno", "One"), entry("Dos", "Two"), entry("Tres", "Three")});
    // Catalog indices 3, 4 and 5 are Uno, Dos and Tres, so this order shows Dos, Hola, Uno, Tres,
    // Adiós, Gracias.
    app.filtered = {4, 0, 3, 5, 1, 2}; // a shuffle's order
    app.settings.index = 2;            // "Uno"
    app.frame_time = 50;
    // Deleting catalog index 3 removes Uno from the shuffled list without reshuffling, and
    // position 2 now holds Tres.
    delete_own_phrase(app, 3);
    EXPECT_EQ(shown(app), (std::vector<std::string>{"Dos", "Hola", "Tres", "Adiós", "Gracias"}));
    EXPECT_EQ(shown_card(app), "Tres") << "the next card takes the deleted one's place";
    EXPECT_EQ(own_phrases(app).size(), 2u);

    // Just under the undo period after the deletion at time 50, the phrase is still held, so undo
    // restores both its list place and catalog index 3.
    expire_deleted_phrase(app, 50 + undo_delete_seconds - 0.1);
    undo_delete(app);
    EXPECT_EQ(shown(app),
              (std::vector<std::string>{"Dos", "Hola", "Uno", "Tres", "Adiós", "Gracias"}));
    EXPECT_EQ(shown_card(app), "Uno");
    EXPECT_EQ(app.catalog[3].spanish, "Uno");

    delete_own_phrase(app, 5);
    // At exactly the undo period the deletion expires, so the undo that follows does nothing.
    expire_deleted_phrase(app, app.frame_time + undo_delete_seconds);
    undo_delete(app);
    EXPECT_EQ(own_phrases(app).size(), 2u) << "too late to undo";
    EXPECT_FALSE(app.deleted_phrase);
}

TEST_F(OwnPhrases, ThePracticeCardStaysTheOneAskedWhenADeletionMovesTheOthers) {
    add_own_phrases(app, {entry("Uno", "One"), entry("Dos", "Two"), entry("Tres", "Three")});
    app.practice.record.cards["Dos"].spanish_to_english = CardMemory{3, 5, 90, 93, 1, 0};
    refresh_practice_queue(app, 100);
    open_practice(app);
    ASSERT_TRUE(practice_card(app));
    // Only Dos has a practice record, and it is asked first.
    ASSERT_EQ(practice_card(app)->spanish, "Dos") << "the card due is asked first";

    // The refresh must keep asking Dos, even though its catalog index and pool place have both
    // moved.
    delete_own_phrase(app, 3); // "Uno": "Tres" takes the place in the pool "Dos" was asked at
    refresh_practice_queue(app, 100);
    const Expression* card = practice_card(app);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->spanish, "Dos");
}

TEST_F(OwnPhrases, DeletingTheLastCardShownShowsTheOneBefore) {
    add_own_phrases(app, {entry("Uno", "One")});
    ASSERT_EQ(shown_card(app), "Uno");
    delete_own_phrase(app, 3);
    // With Uno gone from the end of the list, the card before it, Gracias, is shown.
    EXPECT_EQ(shown_card(app), "Gracias");
    delete_own_phrase(app, 0);
    EXPECT_EQ(app.catalog.size(), 3u) << "a built-in entry is never deleted";
}

} // namespace
} // namespace dravelo
