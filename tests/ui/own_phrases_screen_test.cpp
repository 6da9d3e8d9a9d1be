// The learner's own phrases on screen: the side panel's section, the form with its
// keys and messages, the card's mark with Edit and Delete, and the undo in the top bar.
#include <gtest/gtest.h>

#include "app/own_phrases.h"
#include "app/practice_mode.h"
#include "app/selection.h"
#include "data/catalog.h"
#include "files/paths.h"
#include "phrases/phrases_file.h"
#include "respelling/respelling.h"
#include "settings/pack_options_file.h"
#include "text/unicode.h"
#include "ui/screen.h"

namespace dravelo {
namespace {

using testing::Screen;
using testing::spanish_at;

// Each test gets a fresh 1200 by 1500 screen. Its own key map is what lets press drive Enter,
// Escape and Tab.
class OwnPhrasesScreen : public ::testing::Test {
  protected:
    // Tall enough for the side panel's last section to show without scrolling.
    Screen screen{1200, 1500};

    // Enter, Escape and Tab get slots 10, 11 and 12. These are the indices press sets and clears
    // in io.KeysDown.
    OwnPhrasesScreen() {
        ImGuiIO& io = ImGui::GetIO();
        int slot = 10;
        for (const ImGuiKey key : {ImGuiKey_Enter, ImGuiKey_Escape, ImGuiKey_Tab})
            io.KeyMap[key] = slot++;
    }

    // The click comes first so the field holds the keyboard. The one frame after queuing the text
    // is what delivers the characters to it.
    void type_into(const std::string& field, const std::string& text) {
        screen.click(field);
        ImGui::GetIO().AddInputCharactersUTF8(text.c_str());
        screen.frame();
    }
    // The key is down for one frame and up for the next. The widgets see a single press, and the
    // second frame draws what it caused.
    void press(ImGuiKey key) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeysDown[io.KeyMap[key]] = true;
        screen.frame();
        io.KeysDown[io.KeyMap[key]] = false;
        screen.frame();
    }
    // Gives an empty string when browse_card yields no card, so tests can compare the result
    // without checking for null.
    std::string shown_phrase() const {
        const Expression* card = browse_card(screen.app);
        return card ? card->spanish : "";
    }
    // Reads the phrases file at the data directory's path and parses it. The tests compare the
    // optional that comes back against whole vectors or check its size.
    std::optional<std::vector<Expression>> saved_phrases() const {
        return parse_phrases(testing::read_text(*phrases_path(screen.dir.path)));
    }
};

TEST_F(OwnPhrasesScreen, APhraseAddedInTheFormIsRespelledShownMarkedAndSaved) {
    EXPECT_FALSE(screen.has("own_phrase_mark")) << "a built-in entry is not marked";
    screen.click("add_phrase_button");
    ASSERT_TRUE(screen.has("phrase_form_spanish"));
    EXPECT_FALSE(screen.has("card")) << "the form takes the card's place";

    // The Spanish field has the keyboard from the frame after.
    screen.frame();
    // No click is needed here: the frame above already gave the Spanish field the keyboard.
    ImGui::GetIO().AddInputCharactersUTF8("¿Me regalas un vaso de agua?");
    screen.frame();
    ASSERT_TRUE(screen.app.phrase_form);
    // The transcription fills in as the Spanish is typed, without any save, and matches the
    // trimmed respelling of that text.
    EXPECT_EQ(screen.app.phrase_form->transcription, trim(respell("¿Me regalas un vaso de agua?")));
    // Two Tabs lead from the Spanish field to the English one.
    press(ImGuiKey_Tab);
    press(ImGuiKey_Tab);
    ImGui::GetIO().AddInputCharactersUTF8("Could I have a glass of water?");
    screen.frame();
    screen.click("phrase_form_level_B1");
    // Enter saves the form. Since no category was picked, the saved phrase takes
    // default_phrase_category.
    press(ImGuiKey_Enter);

    EXPECT_FALSE(screen.app.phrase_form);
    EXPECT_EQ(shown_phrase(), "¿Me regalas un vaso de agua?");
    EXPECT_TRUE(screen.has("own_phrase_mark"));
    EXPECT_TRUE(screen.has("edit_phrase_button"));
    EXPECT_TRUE(screen.has("delete_phrase_button"));
    const auto saved = saved_phrases();
    ASSERT_TRUE(saved && saved->size() == 1);
    EXPECT_EQ((*saved)[0].english, "Could I have a glass of water?");
    EXPECT_EQ((*saved)[0].level, Level::B1);
    EXPECT_EQ((*saved)[0].category, default_phrase_category);
}

// Every case opens a new form. A message may appear only after Enter tries the save, and Escape
// must bring the card back.
TEST_F(OwnPhrasesScreen, AFieldAtFaultSaysWhyAndNothingIsSaved) {
    struct Case {
        const char* name;
        const char* spanish;
        const char* english;
        const char* problem; // the control naming the message
    } cases[] = {
        {"empty Spanish", "", "One", "phrase_form_spanish_problem"},
        {"empty English", "Once", "", "phrase_form_english_problem"},
        {"a text the catalog has", "uno", "One", "phrase_form_spanish_problem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screen.click("add_phrase_button");
        type_into("phrase_form_spanish", c.spanish);
        type_into("phrase_form_english", c.english);
        EXPECT_FALSE(screen.has(c.problem)) << "no message before saving is tried";
        press(ImGuiKey_Enter);
        EXPECT_TRUE(screen.app.phrase_form) << "the form stays";
        EXPECT_TRUE(screen.has(c.problem));
        EXPECT_FALSE(screen.app.phrases_changed);
        // Five is the catalog this screen starts with, so nothing was added.
        EXPECT_EQ(screen.app.catalog.size(), 5u);
        press(ImGuiKey_Escape);
        EXPECT_FALSE(screen.app.phrase_form) << "Escape cancels";
        EXPECT_TRUE(screen.has("card"));
    }
    // After every failed case, the phrases file was never created.
    EXPECT_FALSE(std::filesystem::exists(*phrases_path(screen.dir.path)));
}

TEST_F(OwnPhrasesScreen, EditChangesThePhraseAndDeleteIsUndoneFromTheTopBar) {
    // The own phrase is added directly, and the card then shows it with Edit and Delete.
    add_own_phrases(screen.app, {testing::entry("Chau", "Bye")});
    screen.frame();
    screen.click("edit_phrase_button");
    // The form shows from the frame after the card's button, its first field taking
    // the keyboard a frame later.
    screen.frame();
    screen.frame();
    ASSERT_TRUE(screen.app.phrase_form);
    EXPECT_EQ(screen.app.phrase_form->spanish, "Chau");
    // The typed text lands after "Bye", which yields "Bye for now".
    type_into("phrase_form_english", " for now");
    screen.click("phrase_form_save");
    screen.frame(); // the card is back from the frame after
    EXPECT_EQ(screen.app.catalog.back().english, "Bye for now");
    EXPECT_EQ(shown_phrase(), "Chau");

    // Deleting takes the phrase out of the catalog and the file at once, leaving the file holding
    // an empty list rather than removing it.
    screen.click("delete_phrase_button");
    screen.frame(); // the notice shows from the frame after
    EXPECT_EQ(screen.app.catalog.size(), 5u);
    EXPECT_NE(shown_phrase(), "Chau");
    ASSERT_TRUE(screen.has("undo_delete_button"));
    EXPECT_EQ(saved_phrases(), std::vector<Expression>{});
    // Undo puts the phrase back on the card and in the file, and the notice goes away.
    screen.click("undo_delete_button");
    screen.frame();
    EXPECT_EQ(shown_phrase(), "Chau");
    EXPECT_FALSE(screen.has("undo_delete_button"));
    ASSERT_TRUE(saved_phrases());
    EXPECT_EQ(saved_phrases()->size(), 1u);

    screen.click("delete_phrase_button");
    screen.frame();
    ASSERT_TRUE(screen.has("undo_delete_button"));
    // Advancing the harness clock by exactly undo_delete_seconds is enough to end the chance to
    // undo.
    screen.harness.time += undo_delete_seconds;
    screen.frame();
    EXPECT_FALSE(screen.has("undo_delete_button")) << "too late to undo";
}

TEST_F(OwnPhrasesScreen, ADamagedFileIsKeptAsideAndAFailedSaveIsShown) {
    // The JSON is cut off mid-array. It is written before create_app so the new app meets it while
    // loading.
    testing::write_text(*phrases_path(screen.dir.path), "{\"version\": 1, \"expressions\": [");
    screen.app = create_app(testing::numbers(), screen.dir.path);
    screen.frame();
    ASSERT_TRUE(screen.has("phrases_file_unloadable"));
    EXPECT_EQ(screen.app.catalog.size(), 5u);

    // The first save moves the damaged text aside to a single file whose name starts with
    // phrases.json.corrupt-. The save then writes a fresh file holding the one new phrase.
    add_own_phrases(screen.app, {testing::entry("Chau", "Bye")});
    screen.frame();
    std::vector<std::string> kept = testing::names_in(screen.dir.path);
    std::erase_if(
        kept, [](const std::string& name) { return !name.starts_with("phrases.json.corrupt-"); });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(testing::read_text(screen.dir.path / kept[0]), "{\"version\": 1, \"expressions\": [");
    EXPECT_EQ(saved_phrases()->size(), 1u);
    EXPECT_TRUE(screen.has("phrases_file_unloadable")) << "still said, with the kept copy's name";

    // The target sits in a directory that was never created, so the next save fails.
    screen.app.phrases_file =
        saved_file(DataFile{screen.dir.path / "gone" / "phrases.json", false});
    add_own_phrases(screen.app, {testing::entry("Chévere", "Cool")});
    screen.frame();
    // The second frame is needed because a save's outcome appears only a frame after the save.
    screen.frame(); // the outcome of a save shows from the next frame
    EXPECT_TRUE(screen.has("phrases_not_saved"));
    EXPECT_EQ(screen.app.catalog.back().spanish, "Chévere") << "kept in memory";
}

// The screen starts with only two A1 entries, so there is no category dropdown. Switching the pack
// on adds the embedded pack's entries and records PackOptions{true}. Switching it off returns to
// the two entries.
TEST(PhrasePackScreen, ThePackSwitchedOnJoinsTheCountsAndBringsTheCategories) {
    Screen screen{1200, 1500, {testing::entry("uno", "one"), testing::entry("dos", "two")}};
    EXPECT_FALSE(screen.has("category_dropdown")) << "only A1 entries";
    const std::size_t pack_size = load_embedded_pack().size();
    screen.click("a2_b2_pack_toggle");
    screen.frame();
    EXPECT_EQ(screen.app.catalog.size(), 2 + pack_size);
    EXPECT_TRUE(screen.has("category_dropdown"));
    EXPECT_EQ(parse_pack_options(testing::read_text(*pack_options_path(screen.dir.path))),
              PackOptions{true});

    screen.click("a2_b2_pack_toggle");
    screen.frame();
    EXPECT_EQ(screen.app.catalog.size(), 2u);
    EXPECT_FALSE(screen.has("category_dropdown"));
}

// What the learner does with a phrase of their own: finds it by search and by its
// category, practises it, hears it and keeps a note on it.
TEST_F(OwnPhrasesScreen, APhraseAddedIsSearchedFilteredPractisedHeardAndNoted) {
    screen.click("add_phrase_button");
    screen.frame();
    // The Spanish text goes into the field that took the keyboard on the frame before.
    ImGui::GetIO().AddInputCharactersUTF8("¿Me regalas un vaso de agua?");
    type_into("phrase_form_english", "Could I have a glass of water?");
    screen.click("phrase_form_level_B1");
    // The category list needs a frame to open before its Ayuda entry can be clicked.
    screen.click("phrase_form_category");
    screen.frame(); // the list opens
    screen.click("phrase_form_category_Ayuda");
    screen.click("phrase_form_save");
    screen.frame();
    ASSERT_EQ(screen.app.catalog.back().category, "Ayuda");

    // Searching "vaso" leaves only the new phrase in the filtered list.
    screen.type_search("vaso");
    EXPECT_EQ(spanish_at(screen.app.catalog, screen.app.filtered),
              std::vector<std::string>{"¿Me regalas un vaso de agua?"});
    // Clearing the search brings back the full list, and with it the category dropdown.
    screen.click("search_clear");
    ASSERT_TRUE(screen.has("category_dropdown"));
    screen.click("category_dropdown");
    screen.frame();
    screen.click("category_entry_Ayuda");
    EXPECT_EQ(spanish_at(screen.app.catalog, screen.app.filtered),
              std::vector<std::string>{"¿Me regalas un vaso de agua?"});

    screen.click("phrase_speaker");
    ASSERT_FALSE(screen.harness.speech.heard.empty());
    EXPECT_EQ(screen.harness.speech.heard.back().text, "¿Me regalas un vaso de agua?");
    screen.click("note_editor");
    ImGui::GetIO().AddInputCharactersUTF8("Bogotá");
    screen.frame();
    // The note is stored under the phrase's Spanish text.
    EXPECT_EQ(screen.app.notes["¿Me regalas un vaso de agua?"], "Bogotá");

    // Practice starts while the Ayuda filter holds only this phrase.
    screen.click("practice_button");
    screen.frame();
    const Expression* asked = practice_card(screen.app);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->spanish, "¿Me regalas un vaso de agua?");
    EXPECT_TRUE(screen.has("own_phrase_mark"));
    // In practice the card shows the own-phrase mark but offers no Delete.
    EXPECT_FALSE(screen.has("delete_phrase_button")) << "practice only marks the card";
}

} // namespace
} // namespace dravelo
