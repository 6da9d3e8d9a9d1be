// The study options: the browse card as a self-test, a search that ignores accents,
// and the search field's clear button.
#include <gtest/gtest.h>

#include "app/selection.h"
#include "settings/study_options_file.h"
#include "ui/screen.h"

namespace dravelo {
namespace {

using testing::read_text;
using testing::Screen;
using testing::text_in;

// Everything the card drew, its spaces left out.
std::string card_text(const Screen& screen) {
    // Only the card's scroll area is read, so text elsewhere on screen never counts.
    return text_in(screen.control("card_scroll"));
}

// A substring test on the space-free card text.
bool shows(const Screen& screen, const std::string& text) {
    return card_text(screen).find(text) != std::string::npos;
}

// Space as the platform hands it to a frame.
FrameInput space() {
    // Only the space key is set; every other key stays at its default.
    FrameInput input;
    input.keys.space = true;
    return input;
}

// The names of the controls that stand in for hidden parts of the card while self-test is on.
constexpr const char* placeholders[] = {"show_transcription", "show_translation",
                                        "show_example_english_1"};

// Off, the card is the specified one: both example sentences always show, and nothing
// stands in for what the switches hide.
TEST(SelfTest, OffTheSwitchesHideWhatTheyAlwaysHid) {
    // Both layouts run the same checks, each on its own screen.
    for (const bool fullscreen : {false, true}) {
        Screen screen(1200, 1000, testing::numbers(), fullscreen);
        screen.app.settings.show_transcription = false;
        screen.app.settings.show_translation = false;
        screen.frame();
        EXPECT_FALSE(shows(screen, "one")) << fullscreen;
        EXPECT_TRUE(shows(screen, "Example.")) << fullscreen << ": the example's English stays";
        for (const char* name : placeholders)
            EXPECT_FALSE(screen.has(name)) << name;
        // With self-test off, Space reveals nothing, and the hidden translation "one" stays
        // hidden.
        screen.frame(space());
        EXPECT_FALSE(shows(screen, "one")) << "Space does nothing";
    }
}

TEST(SelfTest, OnWhatIsHiddenWaitsBehindPlaceholdersUntilSpaceOrAClick) {
    for (const bool fullscreen : {false, true}) {
        const char* layout = fullscreen ? "full-screen" : "normal";
        Screen screen(1200, 1000, testing::numbers(), fullscreen);
        // Self-test on, with both the transcription and the translation switched off.
        screen.app.study_options.self_test = true;
        screen.app.settings.show_transcription = false;
        screen.app.settings.show_translation = false;
        screen.frame();
        for (const char* name : placeholders)
            EXPECT_TRUE(screen.has(name)) << layout << ": " << name;
        EXPECT_FALSE(shows(screen, "one")) << layout;
        // With the translation hidden, the example's English is hidden as well, while the Spanish
        // example stays.
        EXPECT_FALSE(shows(screen, "Example."))
            << layout << ": the example's English gives it away";
        EXPECT_FALSE(shows(screen, "/'x/")) << layout;
        EXPECT_TRUE(shows(screen, "Ejemplo.")) << layout << ": the Spanish sentence stays";
        EXPECT_EQ(text_in(screen.control("show_translation")), "Show") << layout;

        // Space reveals the card, and the next frame draws it revealed, with every placeholder
        // gone.
        screen.frame(space());
        screen.frame();
        EXPECT_TRUE(shows(screen, "one")) << layout;
        EXPECT_TRUE(shows(screen, "Example.")) << layout;
        EXPECT_TRUE(shows(screen, "/'x/")) << layout;
        for (const char* name : placeholders)
            EXPECT_FALSE(screen.has(name)) << layout << ": " << name;

        // The next card is hidden again, and so is this one when it comes back.
        FrameInput right;
        right.keys.right = true;
        // The right key moves to the next card, which starts hidden again.
        screen.frame(right);
        screen.frame();
        EXPECT_TRUE(screen.has("show_translation")) << layout;
        EXPECT_FALSE(shows(screen, "two")) << layout;
        FrameInput left;
        left.keys.left = true;
        // Back on the first card, what was revealed is hidden once more.
        screen.frame(left);
        screen.frame();
        EXPECT_FALSE(shows(screen, "one")) << layout << ": hidden again";

        // A click on any placeholder reveals the whole card.
        screen.click("show_example_english_1");
        screen.frame();
        EXPECT_TRUE(shows(screen, "one")) << layout;
        EXPECT_TRUE(shows(screen, "Example.")) << layout;
    }
}

TEST(SelfTest, OnlyWhatTheSwitchesHideIsHidden) {
    Screen screen(1200, 1000);
    screen.app.study_options.self_test = true;
    // Only the transcription's placeholder appears, and the translation and the example's English
    // stay in view.
    screen.app.settings.show_transcription = false; // the translation shows
    screen.frame();
    EXPECT_TRUE(shows(screen, "one"));
    EXPECT_TRUE(shows(screen, "Example."));
    EXPECT_TRUE(screen.has("show_transcription"));
    EXPECT_FALSE(screen.has("show_translation"));
    EXPECT_FALSE(screen.has("show_example_english_1"));
}

TEST(SelfTest, SpaceTypedIntoTheNoteRevealsNothing) {
    Screen screen(1200, 1000);
    screen.app.study_options.self_test = true;
    screen.app.settings.show_translation = false;
    // The note editor takes focus, and a typed space and the space key reach the same frame.
    // Neither may reveal the card.
    screen.click("note_editor");
    ImGui::GetIO().AddInputCharactersUTF8(" ");
    screen.frame(space());
    screen.frame();
    EXPECT_FALSE(shows(screen, "one"));
    EXPECT_TRUE(screen.has("show_translation"));
}

// The options are kept in a file of their own, never in settings.json.
TEST(StudyOptions, TheSwitchesAreAtTheFootOfThePanelAndKeptInTheirOwnFile) {
    // A 1600-high window, so the whole panel fits and its foot can be clicked.
    Screen screen(1200, 1600);
    // A snapshot of settings.json, compared after the toggles to show that it was not rewritten.
    const std::string settings_before = read_text(screen.dir / "settings.json");
    EXPECT_GT(screen.control("study_heading").Min.y, screen.control("read_aloud_toggle").Max.y);
    screen.click("self_test_toggle");
    EXPECT_TRUE(screen.app.study_options.self_test);
    screen.click("ignore_accents_toggle");
    EXPECT_EQ(parse_study_options(read_text(screen.dir / "study.json")),
              (StudyOptions{true, true}));
    EXPECT_EQ(read_text(screen.dir / "settings.json"), settings_before);

    // Reading the file again, as a fresh start would, gives back both options.
    DataFile file{screen.dir / "study.json", false};
    EXPECT_EQ(read_study_options(file), (StudyOptions{true, true})) << "a new run starts with them";
}

TEST(StudyOptions, IgnoringAccentsSearchesAgainAtOnce) {
    Screen screen(1200, 1600,
                  {testing::entry("Mañana", "Tomorrow"), testing::entry("Hola", "Hello")});
    // "manana" differs from "Mañana" only by the accent, so an exact search finds nothing.
    screen.type_search("manana");
    EXPECT_TRUE(screen.app.filtered.empty());
    // Toggling reruns the current search at once, with no new typing.
    screen.click("ignore_accents_toggle");
    ASSERT_EQ(screen.app.filtered.size(), 1u);
    EXPECT_EQ(browse_card(screen.app)->spanish, "Mañana");
    screen.click("ignore_accents_toggle");
    EXPECT_TRUE(screen.app.filtered.empty()) << "and again when switched off";
}

TEST(SearchField, AClearButtonShowsWhileItHoldsTextAndEmptiesIt) {
    for (const bool fullscreen : {false, true}) {
        const char* layout = fullscreen ? "full-screen" : "normal";
        // The numbers catalog has five entries, and "tres" matches one of them.
        Screen screen(1600, 900, testing::numbers(), fullscreen);
        EXPECT_FALSE(screen.has("search_clear")) << layout;
        screen.type_search("tres");
        ASSERT_EQ(screen.app.filtered.size(), 1u) << layout;
        ASSERT_TRUE(screen.has("search_clear")) << layout;
        const ImRect field = screen.control("search_field");
        const ImRect clear = screen.control("search_clear");
        EXPECT_TRUE(field.Contains(clear)) << layout << ": inside the field";
        EXPECT_GT(clear.Min.x, field.GetCenter().x) << layout << ": at its right end";

        screen.click("search_clear");
        screen.frame();
        EXPECT_EQ(screen.app.search_text, "") << layout;
        EXPECT_EQ(screen.app.filtered.size(), 5u) << layout;
        EXPECT_FALSE(screen.has("search_clear")) << layout;
        // Once cleared, the field draws its hint again instead of the old text.
        EXPECT_EQ(testing::without_spaces(screen.drawn_text(screen.control("search_field"), 17)),
                  "Search")
            << layout << ": the field shows its hint, not the old text";
    }
}

} // namespace
} // namespace dravelo
