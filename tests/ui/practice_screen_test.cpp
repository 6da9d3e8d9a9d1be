// The practice screens through real frames: the way in, both sides of a card in both
// directions, grades by click and by key, the day's summary, and what is saved.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/file_writes.h"
#include "app/selection.h"
#include "practice/calendar_day.h"
#include "practice/practice_file.h"
#include "settings/settings_reader.h"
#include "theme/palette.h"
#include "theme/text_styles.h"
#include "ui/screen.h"

namespace dravelo {
namespace {

using testing::glyphs_in;
using testing::read_text;
using testing::Screen;
using testing::text_in;
using testing::without_spaces;

constexpr const char* grade_buttons[] = {"grade_again", "grade_hard", "grade_good", "grade_easy"};

// Fixture for the practice screen. Each test gets a fresh 1200 × 1000 screen over the five-card
// catalog from `numbers()` in a new temporary folder, so every count below starts from five new
// cards and no practice file.
class Practice : public ::testing::Test {
  protected:
    Screen screen{1200, 1000}; // tall enough that the side panel does not scroll

    // The Screen constructor has already drawn one frame, and this draws a second, so `click`
    // finds windows from the start of every test.
    void SetUp() override {
        screen.frame(); // windows exist from the second frame on, so clicks land
    }

    DraveloApp& app() { return screen.app; }
    // This is a read-only view used for checks; tests that set up state write through
    // `app().practice` instead.
    const PracticeMode& practice() { return screen.app.practice; }
    // Tests can move this day forward through `screen.harness.today`, as the first-day summary
    // test does, to see how the next day looks.
    Day today() const { return screen.harness.today; }

    // Callers compare this against `without_spaces(...)`, so only the visible characters inside
    // the control's rectangle count, not their spacing.
    std::string text_of(const std::string& name) { return text_in(screen.control(name)); }

    // A frame in which `key` is pressed: ' ' for Space, '1' to '4', 'e' for Escape, or an arrow.
    void press(char key) {
        // Only one key is set per call. A character outside the ones listed leaves every key
        // unset, so the frame simply runs with no key pressed.
        FrameInput input;
        input.keys.space = key == ' ';
        input.keys.escape = key == 'e';
        input.keys.right = key == '>';
        // For example, '3' gives 3. Any character outside '1' to '4' gives 0, the value tests also
        // use to mean that no digit was pressed.
        input.keys.digit = key >= '1' && key <= '4' ? key - '0' : 0;
        screen.frame(input);
        // Waiting before the drawing frame lets that frame show the outcome of the save, such as a
        // "not saved" message, and lets `saved()` read the written file.
        wait_until_written(app()); // the save done, as when its event wakes the program
        screen.frame();            // what the key changed, drawn
    }

    // A click takes effect in the frame of the release; the next frame draws it.
    void click(const std::string& name) {
        // The frame of the release applies the click. The wait and the extra frame then follow the
        // same order as `press`.
        screen.click(name);
        wait_until_written(app());
        screen.frame();
    }

    void open() { click("practice_button"); }

    // This dereferences `session.current`, so it may only be called while a card is being asked,
    // that is, on an open screen that is not showing the summary.
    const std::string& asked() { return practice().session.current->spanish; }

    // A record of its own for the next sitting, nothing asked yet.
    void start_sitting(PracticeRecord record = {}) {
        // Only the in-memory record and session are replaced. Whatever `practice.json` already
        // holds on disk stays as it was until the next grade writes it.
        app().practice.record = std::move(record);
        app().practice.session = PracticeSession{};
    }

    // The program started again on a practice.json holding `text`.
    void restart_with_file(std::string_view text) {
        testing::write_text(screen.dir / "practice.json", text);
        // A new app is created over the same folder, so it reads the file just written. The
        // harness, with its day and window, is kept.
        app() = create_app(testing::numbers(), screen.dir.path);
        screen.frame();
    }

    // This waits for pending writes first, so the file it parses holds every grade made so far. A
    // file that does not parse fails the test here.
    PracticeRecord saved() {
        wait_until_written(app());
        return parse_practice(read_text(screen.dir / "practice.json")).value();
    }
};

// The button counts the five catalog cards as waiting even before any practice record exists.
TEST_F(Practice, TheButtonCountsTheCardsWaitingAndOpensTheScreen) {
    EXPECT_EQ(text_of("practice_button"), without_spaces("Practice · 5"));
    EXPECT_FALSE(screen.has("practice_title"));
    open();
    for (const char* name : {"practice_title", "practice_counts", "spanish_to_english",
                             "english_to_spanish", "practice_exit", "show_answer", "card"})
        EXPECT_TRUE(screen.has(name)) << name;
    for (const char* name : {"previous_button", "next_button", "search_field", "progress_bar"})
        EXPECT_FALSE(screen.has(name)) << name << " belongs to browsing";
    // Nothing is due yet because no card has a memory. All five cards are new, and none has been
    // graded.
    EXPECT_EQ(text_of("practice_counts"), without_spaces("Due 0 · New 5 · Done 0"));
    EXPECT_EQ(asked(), "uno") << "new cards come in catalog order";
    EXPECT_FALSE(std::filesystem::exists(screen.dir / "practice.json"))
        << "nothing is written before a grade";
}

TEST_F(Practice, TheFrontHidesTheAnswerInEitherDirection) {
    struct Case {
        Direction direction;
        const char* shown;
        const char* hidden;
    } cases[] = {{Direction::spanish_to_english, "card_phrase", "card_translation"},
                 {Direction::english_to_spanish, "card_translation", "card_phrase"}};
    // Direction is set on the record before each opening. The exit at the end of each pass returns
    // to browsing, so the next case starts from the button again.
    for (const Case& c : cases) {
        app().practice.record.direction = c.direction;
        open();
        EXPECT_TRUE(screen.has(c.shown)) << c.shown;
        EXPECT_FALSE(screen.has(c.hidden)) << c.hidden;
        EXPECT_FALSE(screen.has("note_editor"));
        EXPECT_FALSE(screen.has("grade_good")) << "grades only count from the back";
        // Only in the English-to-Spanish direction is the translation the prompt, and this checks
        // that every glyph of it uses the prompt size.
        if (c.direction ==
            Direction::english_to_spanish) { // the meaning asked for is as large as a phrase
            for (const auto& glyph : glyphs_in(screen.control("card_translation")))
                EXPECT_EQ(glyph.size, text_styles::practice_prompt.size);
        }
        // This checks that '3', Good on the back, leaves the log untouched while the front is
        // shown.
        press('3');
        EXPECT_TRUE(practice().record.log.empty()) << "a grade key on the front does nothing";
        click("practice_exit");
    }
}

TEST_F(Practice, ShowAnswerByClickOrSpaceShowsTheWholeCardAndTheGrades) {
    // The first pass reveals the back with the button, the second with Space. Both must give the
    // same back.
    for (const bool by_key : {false, true}) {
        app().settings.show_translation = false; // the back shows it all the same
        open();
        if (by_key)
            press(' ');
        else
            click("show_answer");
        for (const char* name : {"card_phrase", "card_translation", "note_editor"})
            EXPECT_TRUE(screen.has(name)) << name;
        for (const char* name : grade_buttons)
            EXPECT_TRUE(screen.has(name)) << name;
        EXPECT_FALSE(screen.has("show_answer"));
        click("practice_exit");
    }
}

// These are the intervals for the first grade of a new card: Hard 1 day, Good 2, Easy 8. The grade
// test further down expects the same due dates.
TEST_F(Practice, GradeButtonsTellTheIntervalOfEachGrade) {
    open();
    press(' ');
    EXPECT_EQ(text_of("grade_again"), without_spaces("Again · soon"))
        << "it comes back in this sitting";
    EXPECT_EQ(text_of("grade_hard"), without_spaces("Hard · 1 d"));
    EXPECT_EQ(text_of("grade_good"), without_spaces("Good · 2 d"));
    EXPECT_EQ(text_of("grade_easy"), without_spaces("Easy · 8 d"));
    const float width = screen.control("grade_again").GetWidth();
    for (const char* name : grade_buttons)
        EXPECT_FLOAT_EQ(screen.control(name).GetWidth(), width) << name;
    // The gap from the card's left edge to Again must match the gap from Easy to the card's right
    // edge, within one point.
    EXPECT_NEAR(screen.control("grade_again").Min.x - screen.control("card").Min.x,
                screen.control("card").Max.x - screen.control("grade_easy").Max.x, 1)
        << "the row is centred under the card";
}

TEST_F(Practice, WhatAButtonShowsIsWhatItsGradeStores) {
    // Graded once earlier today: Hard and Good would both keep S 2.3065, two days; Good
    // is put a day after Hard, Easy (S 3.946) a day after Good.
    const CardMemory earlier{2.3065, 2.118103970459015, today(), today(), 1, 0};
    const struct {
        const char* button;
        const char* caption;
        int days;
    } cases[] = {{"grade_hard", "Hard · 2 d", 2},
                 {"grade_good", "Good · 3 d", 3},
                 {"grade_easy", "Easy · 4 d", 4}};
    // Each case starts from a fresh record holding only this earlier memory. Grades therefore
    // never chain between cases, and "uno", due today, is asked before any new card.
    for (const auto& c : cases) {
        PracticeRecord record;
        record.cards["uno"].spanish_to_english = earlier;
        start_sitting(record);
        open();
        press(' ');
        ASSERT_EQ(asked(), "uno") << "due today";
        EXPECT_EQ(text_of(c.button), without_spaces(c.caption));
        click(c.button);
        // The caption's day count and the stored due date must agree, for example "Good · 3 d"
        // with a due date of today + 3.
        EXPECT_EQ(saved().cards.at("uno").spanish_to_english->due, today() + c.days) << c.button;
        click("practice_exit");
    }
}

TEST_F(Practice, AGradeByClickOrKeyIsSavedAndTheNextCardIsAsked) {
    struct Case {
        const char* button;
        char key;
        Grade grade;
        int interval;
    } cases[] = {{"grade_hard", '2', Grade::hard, 1},
                 {"grade_good", '3', Grade::good, 2},
                 {"grade_easy", '4', Grade::easy, 8}};
    for (const Case& c : cases) {
        for (const bool by_key : {false, true}) {
            // The file is removed and the sitting reset before every case, so `saved()` reads a
            // log holding just this one grade.
            std::filesystem::remove(screen.dir / "practice.json");
            start_sitting();
            open();
            press(' ');
            const std::string card = asked();
            if (by_key)
                press(c.key);
            else
                click(c.button);
            const PracticeRecord record = saved();
            ASSERT_EQ(record.log.size(), 1u) << c.button;
            EXPECT_EQ(record.log[0].grade, c.grade);
            EXPECT_EQ(record.log[0].spanish, card);
            EXPECT_EQ(record.log[0].date, today());
            const CardMemory memory = *record.cards.at(card).spanish_to_english;
            EXPECT_EQ(memory.due, today() + c.interval) << c.button;
            // The record parsed back from disk must equal the one in memory, field for field, so a
            // save loses nothing.
            EXPECT_EQ(record, practice().record) << "what is saved is what is in memory";
            EXPECT_NE(asked(), card) << "the next card is asked";
            EXPECT_FALSE(practice().session.answer_shown);
            // One of the five new cards has been graded, which leaves four new and one done.
            EXPECT_EQ(text_of("practice_counts"), without_spaces("Due 0 · New 4 · Done 1"));
            click("practice_exit");
        }
    }
}

TEST_F(Practice, AgainBringsTheCardBackAfterThreeOthers) {
    open();
    std::vector<std::string> order;
    // The first card gets Again ('1') and the other four get Good ('3'). The order asked shows
    // "uno" back after three other cards, fifth in line.
    for (int i = 0; i < 5; ++i) {
        press(' ');
        order.push_back(asked());
        press(i == 0 ? '1' : '3');
        if (i == 0) {
            // After Again the card stays due today, which is why it comes back in the same
            // sitting.
            EXPECT_EQ(saved().cards.at("uno").spanish_to_english->due, today())
                << "due again today";
        }
    }
    EXPECT_EQ(order, (std::vector<std::string>{"uno", "dos", "tres", "cuatro", "uno"}));
}

TEST_F(Practice, WhenAllIsDoneTheSummaryShowsTheForecastAndRetention) {
    open();
    // Five Goods on five new cards leave every card due in two days, with nothing left to ask.
    // That is what makes the summary appear.
    for (int i = 0; i < 5; ++i) {
        press(' ');
        press('3'); // every card due in two days
    }
    for (const char* name :
         {"practice_all_done", "practice_next_due", "forecast_chart", "practice_retention"})
        EXPECT_TRUE(screen.has(name)) << name;
    EXPECT_EQ(text_of("practice_all_done"), without_spaces("All done for now"));
    EXPECT_EQ(text_of("practice_next_due"), without_spaces("Next card: in 2 days"));
    EXPECT_EQ(text_of("practice_retention"), without_spaces("5 new cards learned today"))
        << "no review on a later day yet: what was done";
    EXPECT_EQ(text_of("practice_button"), without_spaces("Practice · 0"));
    // Bars share one base line; only the second day's has a height, the chart's whole.
    const float base = screen.control("forecast_bar_1").Max.y;
    for (int day = 1; day <= 14; ++day) {
        const ImRect bar = screen.control("forecast_bar_" + std::to_string(day));
        EXPECT_FLOAT_EQ(bar.Max.y, base) << day;
        // Day 2 holds all five cards, so its bar gets the chart's full 120 points. Every other day
        // has a zero height.
        EXPECT_FLOAT_EQ(bar.GetHeight(), day == 2 ? 120.0f : 0.0f) << day;
        // The point just above the base line must fall inside the chart, so even a zero-height bar
        // is placed within it.
        EXPECT_TRUE(screen.control("forecast_chart").Contains(ImVec2(bar.GetCenter().x, base - 1)))
            << day;
    }
    EXPECT_TRUE(screen.painted(screen.control("forecast_bar_2"), palette::accent));
}

TEST_F(Practice, RetentionCountsReviewsOfTheLastThirtyDays) {
    PracticeRecord& record = app().practice.record;
    const struct {
        int days_ago;
        Grade grade;
        int elapsed;
    } log[] = {{40, Grade::again, 3}, {20, Grade::good, 4}, {10, Grade::again, 2},
               {2, Grade::easy, 6},   {1, Grade::hard, 0},  {0, Grade::good, 0}};
    for (const auto& line : log)
        record.log.push_back({today() - line.days_ago, "uno", Direction::spanish_to_english,
                              line.grade, line.elapsed});
    // No card of the selection left to ask: every one is due later.
    for (const Expression& card : testing::numbers())
        record.cards[card.spanish].spanish_to_english =
            CardMemory{5, 5, today(), today() + 5, 1, 0};
    open();
    EXPECT_EQ(text_of("practice_retention"), without_spaces("67 % remembered · 3 reviews"));
    EXPECT_EQ(text_of("practice_next_due"), without_spaces("Next card: in 5 days"));
}

TEST_F(Practice, EscapeAndExitLeaveWithoutMovingTheBrowseCard) {
    // Both the settings index and `last_index` start at 2, so any movement of the browse card
    // would show as a different value after leaving.
    app().settings.index = 2;
    app().last_index = 2;
    for (const bool by_key : {false, true}) {
        open();
        // The right arrow, which moves between cards while browsing, must leave the browse index
        // alone while practising.
        press('>'); // the browse keys do nothing while practising
        press(' ');
        if (by_key)
            press('e');
        else
            click("practice_exit");
        EXPECT_FALSE(practice().open);
        EXPECT_TRUE(screen.has("next_button"));
        EXPECT_EQ(app().settings.index, 2u);
        // The card that was shown but not graded is released, so nothing is left half asked.
        EXPECT_FALSE(practice().session.current) << "the half-asked card is put back";
    }
    // The settings on disk must equal those in memory after both ways of leaving.
    EXPECT_EQ(parse_settings(read_text(screen.dir / "settings.json")), app().settings);
}

TEST_F(Practice, TheDirectionSwitchKeepsEachDirectionApart) {
    open();
    press(' ');
    // This grades "uno" only in the Spanish-to-English direction.
    press('3'); // "uno", Spanish to English
    click("english_to_spanish");
    screen.frame();
    EXPECT_EQ(practice().record.direction, Direction::english_to_spanish);
    // The other direction has its own memory, so all five cards are new there again and nothing
    // counts as done.
    EXPECT_EQ(text_of("practice_counts"), without_spaces("Due 0 · New 5 · Done 0"));
    EXPECT_EQ(asked(), "uno") << "new again in this direction";
    EXPECT_EQ(saved().direction, Direction::english_to_spanish) << "the choice is kept";
    click("spanish_to_english");
    screen.frame();
    // Switching back shows the earlier grade again: four new, one done.
    EXPECT_EQ(text_of("practice_counts"), without_spaces("Due 0 · New 4 · Done 1"));
}

// The way in and the direction switch are drawn before the card: the frame of the
// click shows the card it asks, not the summary of a day with nothing asked.
TEST_F(Practice, TheFrameOfTheClickShowsTheCardItAsks) {
    // `screen.click` runs only the frame of the click, with no further frame. Each check below
    // therefore sees that single frame. The second button is clicked while the practice screen is
    // already open.
    for (const char* button : {"practice_button", "english_to_spanish"}) {
        screen.click(button);
        ASSERT_TRUE(practice().session.current) << button;
        EXPECT_EQ(asked(), "uno") << button;
        EXPECT_TRUE(screen.has("show_answer")) << button;
        EXPECT_FALSE(screen.has("practice_all_done")) << button;
    }
    EXPECT_EQ(practice().record.direction, Direction::english_to_spanish);
}

TEST_F(Practice, NewPerDayIsSetOnThePracticeScreen) {
    for (const char* name : {"new_per_day_slider", "new_per_day_field"})
        EXPECT_FALSE(screen.has(name)) << name << ": browsing has none";
    open();
    const ImRect slider = screen.control("new_per_day_slider");
    EXPECT_GE(slider.Min.x, side_panel_width(1200))
        << "on the practice screen, not in the side panel";
    EXPECT_LT(slider.Max.y, screen.control("card").Min.y) << "above the card";
    // Dragged past either end of its rail, the slider gives its least and its most.
    screen.drag(ImVec2(slider.Max.x - 1, slider.GetCenter().y),
                ImVec2(slider.Min.x - 40, slider.GetCenter().y));
    screen.frame();
    EXPECT_EQ(practice().record.new_per_day, 0);
    // With a limit of 0, no card waits: the button counts none, and the screen goes straight to
    // the summary.
    EXPECT_EQ(text_of("practice_button"), without_spaces("Practice · 0"));
    EXPECT_EQ(text_of("practice_counts"), without_spaces("Due 0 · New 0 · Done 0"));
    EXPECT_TRUE(screen.has("practice_all_done"));
    EXPECT_EQ(saved().new_per_day, 0);
    // Dragging from the left end to past the right end must give the most, `max_new_per_day`.
    screen.drag(ImVec2(slider.Min.x + 1, slider.GetCenter().y),
                ImVec2(slider.Max.x + 40, slider.GetCenter().y));
    screen.frame();
    EXPECT_EQ(practice().record.new_per_day, max_new_per_day);
    screen.click("new_per_day_field"); // its text selected whole
    // Clicking the field selects its whole text, so the typed "7" replaces the value instead of
    // adding to it.
    ImGui::GetIO().AddInputCharactersUTF8("7");
    screen.frame();
    EXPECT_EQ(practice().record.new_per_day, 7) << "typed into its field";
    // A limit of 7 still shows only five new cards, because the catalog holds five.
    EXPECT_EQ(text_of("practice_counts"), without_spaces("Due 0 · New 5 · Done 0"));
}

// At 1200 × 800 the daily limit and the whole note editor are seen without scrolling.
TEST(PracticeRoom, TheLimitAndTheNoteEditorFitA1200By800Window) {
    // This screen is built outside the fixture, at 800 points high. It opens practice by setting
    // the flag directly, with no click.
    testing::Screen screen(1200, 800);
    screen.app.practice.open = true;
    screen.frame();
    const ImRect window(0, 0, 1200, 800);
    const ImRect central(side_panel_width(1200), 0, 1200, 800);
    for (const char* name : {"new_per_day_label", "new_per_day_slider", "new_per_day_field"})
        EXPECT_TRUE(central.Contains(screen.control(name))) << name;
    FrameInput show;
    show.keys.space = true;
    // Space in one frame turns the card over, and the next frame draws the back that is checked
    // below.
    screen.frame(show);
    screen.frame();
    ImRect card = screen.control("card_scroll"); // what of the card is seen
    // The one-point margin allows for the toolkit's rounding of the scroll region's edges.
    card.Expand(1);                              // its edges computed by the toolkit
    for (const char* name : {"card_phrase", "card_translation", "note_editor", "note_counter"})
        EXPECT_TRUE(card.Contains(screen.control(name))) << name << " on the back";
    for (const char* name : {"new_per_day_slider", "grade_again", "grade_easy"})
        EXPECT_TRUE(window.Contains(screen.control(name))) << name << " on the back";
}

TEST_F(Practice, AFileFromAnEarlierVersionIsReadAsItIsAndRewrittenOnlyByAGrade) {
    // As the scheduler before this one left it: "uno" due today, three days after a
    // first Good; "dos" due later.
    constexpr std::string_view earlier = R"({
  "version": 1,
  "new_per_day": 10,
  "direction": "spanish_to_english",
  "cards": {
    "dos": {
      "spanish_to_english": {"stability": 15.4722, "difficulty": 3.2829, "last_review": "2026-12-10", "due": "2026-12-25", "reviews": 1, "lapses": 0}
    },
    "uno": {
      "spanish_to_english": {"stability": 3.1262, "difficulty": 5.31, "last_review": "2026-12-12", "due": "2026-12-15", "reviews": 1, "lapses": 0}
    }
  },
  "log": [
    {"date": "2026-12-10", "spanish": "dos", "direction": "spanish_to_english", "grade": 4, "elapsed_days": 0},
    {"date": "2026-12-12", "spanish": "uno", "direction": "spanish_to_english", "grade": 3, "elapsed_days": 0}
  ]
})";
    // The app restarts on this file, so the first thing it reads is the file in its earlier form.
    restart_with_file(earlier);
    open();
    press(' ');
    // The file must stay byte for byte what was written while it is read, opened and a card shown.
    // Only a grade may rewrite it.
    EXPECT_EQ(read_text(screen.dir / "practice.json"), earlier)
        << "read, opened, a card shown: not written";
    EXPECT_FALSE(practice().file.found_unloadable);
    ASSERT_EQ(asked(), "uno");

    // Good on "uno" rewrites the file. "dos" must come through unchanged, and the log grows from
    // two entries to three.
    press('3');
    const PracticeRecord after = saved();
    EXPECT_EQ(after.cards.at("dos"), parse_practice(earlier)->cards.at("dos")) << "kept as it was";
    // From its stored S and D, under the new parameters: worked out apart from the program.
    const CardMemory uno = *after.cards.at("uno").spanish_to_english;
    EXPECT_NEAR(uno.stability, 10.821169939313704, 1e-9);
    EXPECT_NEAR(uno.difficulty, 5.299918369296838, 1e-9);
    EXPECT_EQ(uno.due, today() + 11);
    EXPECT_EQ(uno.reviews, 2);
    EXPECT_EQ(after.log.size(), 3u);
}

TEST_F(Practice, ADamagedFileIsAnnouncedAndItsKeptCopyNamed) {
    // A file cut off in the middle cannot be parsed, so practice starts with an empty record.
    restart_with_file("{\"version\": 1, \"cards\": ");
    // The warning is shown only on the practice screen, not while browsing.
    EXPECT_FALSE(screen.has("practice_file_unloadable")) << "said on the practice screen";
    open();
    EXPECT_EQ(text_of("practice_file_unloadable"),
              without_spaces(
                  "practice.json could not be read, so practice starts afresh; the damaged file "
                  "will be kept aside when practice is first saved."));
    EXPECT_TRUE(screen.has("show_answer")) << "practice goes on";

    press(' ');
    press('3');
    // Of the folder's files, only those named with the "practice.json.corrupt-" prefix are kept,
    // and exactly one must exist after the first save.
    std::vector<std::string> kept = testing::names_in(screen.dir.path);
    std::erase_if(
        kept, [](const std::string& name) { return !name.starts_with("practice.json.corrupt-"); });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(text_of("practice_file_unloadable"),
              without_spaces(
                  "practice.json could not be read, so practice starts afresh; the damaged file "
                  "was kept aside as " +
                  kept[0] + "."));
    // The saved log holds only the new grade, because the damaged file's contents were not carried
    // over.
    EXPECT_EQ(saved().log.size(), 1u);

    // The same message must follow a change of interface language, keeping the kept file's name.
    app().settings.ui_language = UILanguage::Spanish;
    screen.frame();
    EXPECT_EQ(text_of("practice_file_unloadable"),
              without_spaces(
                  "No se pudo leer practice.json y la práctica empieza de nuevo; el archivo dañado "
                  "se guardó aparte como " +
                  kept[0] + "."));
}

TEST_F(Practice, TheFirstDaysSummarySaysWhatWasDone) {
    struct Case {
        UILanguage language;
        int new_per_day;
        const char* summary;
    } cases[] = {
        {UILanguage::English, 1, "1 new card learned today"},
        {UILanguage::Spanish, 1, "1 tarjeta nueva aprendida hoy"},
        {UILanguage::Spanish, 3, "3 tarjetas nuevas aprendidas hoy"},
    };
    // Each case starts a fresh record with its own limit and grades every new card Good. This
    // shows the singular and plural wording in each language.
    for (const Case& c : cases) {
        PracticeRecord record;
        record.new_per_day = c.new_per_day;
        start_sitting(record);
        app().settings.ui_language = c.language;
        open();
        for (int card = 0; card < c.new_per_day; ++card) {
            press(' ');
            press('3');
        }
        EXPECT_EQ(text_of("practice_retention"), without_spaces(c.summary));
        click("practice_exit");
    }
    // The next day, nothing new and nothing due yet.
    app().practice.record.new_per_day = 0;
    screen.harness.today += 1;
    open();
    EXPECT_EQ(text_of("practice_retention"),
              without_spaces("3 tarjetas aprendidas, ninguna repasada aún"));
}

TEST_F(Practice, TheNextCardSilencesThePhraseHeard) {
    testing::FakeSpeech& speech = screen.harness.speech;
    open();
    FrameInput p;
    p.keys.p = true;
    // The 'p' key speaks the asked phrase once. The stop counter is then reset so that only the
    // stops caused below are counted.
    screen.frame(p);
    ASSERT_EQ(speech.heard.size(), 1u);
    speech.stops = 0;
    press(' ');
    EXPECT_EQ(speech.stops, 0) << "the answer belongs to the same card";
    // Again puts the same card back in the queue for later. The next card asked is a new asking,
    // so the speech stops.
    press('1'); // Again: the same card comes back later, a new asking
    EXPECT_EQ(speech.stops, 1);
    press(' ');
    press('3');
    EXPECT_EQ(speech.stops, 2);
    click("practice_exit");
    // Leaving also stops the speech once more, because the browse card takes over.
    EXPECT_EQ(speech.stops, 3) << "the browse card is shown";
}

TEST_F(Practice, KeysTypedIntoTheNoteAreNotGrades) {
    open();
    press(' ');
    // Focus on a text field is pretended before each of the two presses. Neither '3' nor Escape
    // may then grade or leave the screen.
    screen.harness.pretend_focus(true);
    press('3');
    screen.harness.pretend_focus(true);
    press('e');
    EXPECT_TRUE(practice().record.log.empty());
    EXPECT_TRUE(practice().open);
}

TEST_F(Practice, TextsFollowTheInterfaceLanguage) {
    app().settings.ui_language = UILanguage::Spanish;
    screen.frame();
    EXPECT_EQ(text_of("practice_button"), without_spaces("Practicar · 5"));
    open();
    // Every text, counts included, uses the Spanish wording once the interface language is
    // Spanish.
    EXPECT_EQ(text_of("practice_counts"), without_spaces("Pendientes 0 · Nuevas 5 · Hechas 0"));
    EXPECT_EQ(text_of("show_answer"), without_spaces("Mostrar respuesta"));
    press(' ');
    EXPECT_EQ(text_of("grade_again"), without_spaces("Otra vez · pronto"));
    EXPECT_EQ(text_of("grade_easy"), without_spaces("Fácil · 8 d"));
}

TEST_F(Practice, AnEmptySelectionSaysSo) {
    // No catalog card matches "zzz", so once the filter is applied the selection is empty and
    // nothing waits.
    app().search_text = "zzz";
    apply_filter(app());
    open();
    EXPECT_EQ(text_of("practice_message"), without_spaces("No cards in the selection."));
    EXPECT_EQ(text_of("practice_button"), without_spaces("Practice · 0"));
}

TEST_F(Practice, AFailedSaveIsShownUntilAGradeIsSaved) {
    const std::filesystem::path folder = screen.dir / "gone";
    // The practice file points into a folder that does not exist, so the first save fails.
    app().practice.file = saved_file(DataFile{folder / "practice.json", false});
    open();
    press(' ');
    press('3');
    EXPECT_EQ(text_of("practice_not_saved"),
              without_spaces("Practice not saved: the folder is gone"));
    EXPECT_EQ(practice().record.log.size(), 1u) << "the grade stays in memory";
    // Once the folder exists, the next grade's save writes the whole record, including the grade
    // that failed to save before.
    std::filesystem::create_directory(folder);
    press(' ');
    press('3');
    EXPECT_FALSE(screen.has("practice_not_saved"));
    EXPECT_EQ(parse_practice(read_text(folder / "practice.json"))->log.size(), 2u)
        << "both grades saved";
}

TEST_F(Practice, ClosingWaitsForTheLastGradeAndTriesARefusedSaveOnceMore) {
    open();
    press(' ');
    FrameInput input;
    input.keys.digit = 3;
    // With waiting turned off, the frame grades and hands the write over, but the test does not
    // wait for it to finish.
    screen.harness.wait_for_writes = false;
    screen.frame(input); // graded and handed over, not waited for
    screen.harness.wait_for_writes = true;
    // `save_everything` must itself wait for that write. Its empty result goes with the grade
    // being found on disk right after.
    EXPECT_TRUE(save_everything(app()).empty());
    EXPECT_EQ(parse_practice(read_text(screen.dir / "practice.json"))->log.size(), 1u)
        << "the grade is on disk when the window is gone";

    const std::filesystem::path folder = screen.dir / "gone";
    app().practice.file = saved_file(DataFile{folder / "practice.json", false});
    press(' ');
    press('3');
    ASSERT_EQ(practice().file.failure, WriteFailure::folder_missing);
    std::filesystem::create_directory(folder);
    // A save that was refused earlier is tried again here. With the folder now present, it
    // succeeds and clears the recorded failure.
    EXPECT_TRUE(save_everything(app()).empty());
    EXPECT_EQ(practice().file.failure, std::nullopt);
    EXPECT_EQ(parse_practice(read_text(folder / "practice.json"))->log.size(), 2u)
        << "both grades saved";
}

} // namespace
} // namespace dravelo
