// The phrase form's rules: each field's problem, what a saved form becomes, and the
// respelling that follows the Spanish text until the learner writes one.
#include <gtest/gtest.h>

#include "app/factory.h"
#include "app/own_phrases.h"
#include "app/phrase_form.h"
#include "phrases/phrases_file.h"
#include "respelling/respelling.h"
#include "support/fixtures.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

using testing::entry;

struct PhraseFormRules : ::testing::Test {
    // Two built-ins and no folder; phrases added in a test land at catalog index 2 onward.
    DraveloApp app = create_app({entry("Hola", "Hello"), entry("Adiós", "Goodbye")}, std::nullopt);

    PhraseForm form(std::string spanish, std::string english) {
        PhraseForm f;
        f.spanish = std::move(spanish);
        f.english = std::move(english);
        return f;
    }
};

TEST_F(PhraseFormRules, EachFieldSaysWhatKeepsItFromBeingSaved) {
    // Chau becomes the learner's own phrase, so the form sees it as taken, even with spaces around
    // it, unless the form is editing Chau itself.
    add_own_phrases(app, {entry("Chau", "Bye")});
    // One letter over the limit, to reach too_long.
    const std::string long_text(max_phrase_text_length + 1, 'a');
    struct Case {
        const char* name;
        PhraseForm form;
        std::optional<std::string> editing;
        // A pointer to member picks which field of FormProblems each case checks.
        FieldProblem FormProblems::*field;
        FieldProblem expected;
    } cases[] = {
        {"a whole form", form("Buenas", "Hi"), {}, &FormProblems::spanish, FieldProblem::none},
        {"empty Spanish", form("", "Hi"), {}, &FormProblems::spanish, FieldProblem::required},
        {"blank English",
         form("Buenas", " \t"),
         {},
         &FormProblems::english,
         FieldProblem::required},
        {"a built-in text", form("Hola", "Hi"), {}, &FormProblems::spanish, FieldProblem::taken},
        {"the learner's text",
         form(" Chau ", "Hi"),
         {},
         &FormProblems::spanish,
         FieldProblem::taken},
        {"its own text while changed", form("Chau", "Bye bye"), "Chau", &FormProblems::spanish,
         FieldProblem::none},
        {"too long", form(long_text, "Hi"), {}, &FormProblems::spanish, FieldProblem::too_long},
        {"a tab",
         form("Bue\tnas", "Hi"),
         {},
         &FormProblems::spanish,
         FieldProblem::control_character},
    };
    // problems.any() matching the expectation shows that each form has at most one problem, the
    // one checked.
    for (Case& c : cases) {
        c.form.editing = c.editing;
        const FormProblems problems = check_phrase_form(app, c.form);
        EXPECT_EQ(problems.*c.field, c.expected) << c.name;
        EXPECT_EQ(problems.any(), c.expected != FieldProblem::none) << c.name;
    }
}

TEST_F(PhraseFormRules, AnExampleIsBothSentencesOrNeither) {
    PhraseForm f = form("Buenas", "Hi");
    f.examples[1] = {"Buenas, ¿qué tal?", ""};
    FormProblems problems = check_phrase_form(app, f);
    EXPECT_EQ(problems.example_english[1], FieldProblem::half_example);
    EXPECT_EQ(problems.example_spanish[1], FieldProblem::none);
    // The first field with a problem is the second example's English, which first_field reports as
    // offset 3 from the first example field.
    EXPECT_EQ(problems.first_field(), first_example_field + 3);

    f.examples[1].english = "Hi, how's it going?";
    ASSERT_FALSE(check_phrase_form(app, f).any());
    app.phrase_form = f;
    ASSERT_TRUE(submit_phrase_form(app));
    // Only the example written is kept; the empty first pair is left out.
    EXPECT_EQ(app.catalog.back().examples,
              (std::vector<Example>{{"Buenas, ¿qué tal?", "Hi, how's it going?"}}));
}

TEST_F(PhraseFormRules, ARefusedSaveKeepsTheFormAndSendsTheKeyboardToTheFirstFault) {
    // Both fields are wrong: Hola is taken and the English is empty; focus goes to the Spanish
    // field, the first of the two.
    app.phrase_form = form("Hola", "");
    EXPECT_FALSE(submit_phrase_form(app));
    ASSERT_TRUE(app.phrase_form);
    EXPECT_TRUE(app.phrase_form->tried);
    EXPECT_EQ(app.phrase_form->focus_field, spanish_field);
    EXPECT_EQ(app.catalog.size(), 2u);
}

// spanish_changed recomputes the respelling from the Spanish text until transcription_written is
// set.
TEST_F(PhraseFormRules, TheRespellingFollowsTheSpanishUntilWritten) {
    open_new_phrase_form(app);
    PhraseForm& f = *app.phrase_form;
    f.spanish = "Buenas noches";
    spanish_changed(f);
    EXPECT_EQ(f.transcription, trim(respell("Buenas noches")));
    f.transcription = "my own";
    f.transcription_written = true;
    f.spanish = "Buenas tardes";
    spanish_changed(f);
    EXPECT_EQ(f.transcription, "my own");

    // Reopened, a respelling of the learner's own stays theirs; the program's follows.
    Expression written = entry("Chau", "Bye");
    written.transcription = "chow";
    add_own_phrases(app, {written, entry("Chévere", "Cool")});
    // Catalog index 2 is Chau, whose respelling chow was written by the learner, so the form opens
    // with it marked as written.
    open_phrase_form_for(app, 2);
    EXPECT_TRUE(app.phrase_form->transcription_written);
    // Setting Chévere's respelling to exactly the program's output makes the reopened form treat
    // it as the program's, so it follows later Spanish edits.
    app.catalog[3].transcription = trim(respell("Chévere"));
    open_phrase_form_for(app, 3);
    EXPECT_FALSE(app.phrase_form->transcription_written);
    // Opening index 0, a built-in, leaves the earlier form for Chévere open and unchanged.
    open_phrase_form_for(app, 0);
    EXPECT_EQ(app.phrase_form->spanish, "Chévere") << "a built-in entry has no form";
}

} // namespace
} // namespace dravelo
