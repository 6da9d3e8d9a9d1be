/*
 * Holds the form that adds or edits one of the learner's phrases in app.phrase_form, checks it
 * field by field and turns it into an Expression. Opening it clears the central area and puts
 * focus on the Spanish field. While the respelling has not been written by the learner,
 * spanish_changed keeps it in step with the Spanish text. A submit checks every field and moves
 * focus to the first one at fault; only when none is at fault does it add or change the phrase and
 * close the form. form.editing holds the edited phrase's original Spanish text, which both exempts
 * that text from the taken check and finds the phrase again at submit.
 */
#include "app/phrase_form.h"

#include <algorithm>
#include <vector>

#include "app/dravelo_app.h"
#include "app/own_phrases.h"
#include "app/phrases_loading.h"
#include "app/state_changes.h"
#include "phrases/phrases_file.h"
#include "respelling/respelling.h"
#include "text/unicode.h"

namespace dravelo {
namespace {

// Control characters and invalid UTF-8 are both reported as control_character.
FieldProblem text_problem(std::string_view text, bool line_breaks) {
    switch (text_fault(text, line_breaks)) {
    case TextFault::none: return FieldProblem::none;
    case TextFault::too_long: return FieldProblem::too_long;
    case TextFault::control_character:
    case TextFault::invalid_utf8: return FieldProblem::control_character;
    }
    return FieldProblem::none;
}

FieldProblem required_text_problem(std::string_view text) {
    // A blank required field reports only required; single-line fields allow no line breaks.
    return is_blank(text) ? FieldProblem::required : text_problem(text, false);
}

// One sentence of an example pair: both are written, or neither.
FieldProblem example_problem(std::string_view text, std::string_view other) {
    // Example: an empty Spanish sentence beside English "Hi" is half_example, while the English is
    // checked only for its text; with both empty, neither is at fault. Example sentences may hold
    // line breaks.
    if (is_blank(text) && !is_blank(other))
        return FieldProblem::half_example;
    return text_problem(text, true);
}

Expression phrase_of(const PhraseForm& form) {
    Expression phrase;
    // Every field is trimmed, an empty category falls back to the default, and example pairs with
    // a blank Spanish sentence are left out.
    phrase.spanish = std::string(trim(form.spanish));
    phrase.transcription = std::string(trim(form.transcription));
    phrase.english = std::string(trim(form.english));
    phrase.level = form.level;
    phrase.category = std::string(trim(form.category));
    if (phrase.category.empty())
        phrase.category = default_phrase_category;
    for (const Example& example : form.examples)
        if (!is_blank(example.spanish))
            phrase.examples.push_back(
                {std::string(trim(example.spanish)), std::string(trim(example.english))});
    return phrase;
}

void open_form(DraveloApp& app, PhraseForm form) {
    finish_loading_phrases(app, true); // a text taken is told on its field
    take_central_area(app);
    form.focus_field = spanish_field;
    app.phrase_form = std::move(form);
}

} // namespace

bool FormProblems::any() const {
    const auto some = [](FieldProblem p) { return p != FieldProblem::none; };
    return some(spanish) || some(transcription) || some(english) || some(category) ||
           std::ranges::any_of(example_spanish, some) || std::ranges::any_of(example_english, some);
}

std::optional<int> FormProblems::first_field() const {
    // Indices follow this order: Spanish 0, respelling 1, English 2, then example i's Spanish at 3
    // + 2i and its English after it.
    std::vector<FieldProblem> fields{spanish, transcription, english};
    for (std::size_t i = 0; i < form_examples; ++i) {
        fields.push_back(example_spanish[i]);
        fields.push_back(example_english[i]);
    }
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i] != FieldProblem::none)
            return static_cast<int>(i);
    return std::nullopt;
}

FormProblems check_phrase_form(const DraveloApp& app, const PhraseForm& form) {
    FormProblems problems;
    problems.spanish = required_text_problem(form.spanish);
    if (problems.spanish == FieldProblem::none) {
        const std::string_view spanish = trim(form.spanish);
        // Comparing the trimmed text with form.editing lets an edited phrase keep its own text:
        // editing "hola" with " hola " typed is not taken.
        if (spanish != form.editing && catalog_position(app, spanish))
            problems.spanish = FieldProblem::taken;
    }
    problems.transcription = text_problem(form.transcription, false);
    problems.english = required_text_problem(form.english);
    problems.category = text_problem(form.category, false);
    for (std::size_t i = 0; i < form_examples; ++i) {
        const Example& example = form.examples[i];
        problems.example_spanish[i] = example_problem(example.spanish, example.english);
        problems.example_english[i] = example_problem(example.english, example.spanish);
    }
    return problems;
}

void open_new_phrase_form(DraveloApp& app) {
    PhraseForm form;
    form.category = default_phrase_category;
    open_form(app, std::move(form));
}

void open_phrase_form_for(DraveloApp& app, std::size_t position) {
    if (!is_own_phrase(app, position))
        return;
    const Expression& phrase = app.catalog[position];
    PhraseForm form;
    form.editing = phrase.spanish;
    form.spanish = phrase.spanish;
    form.transcription = phrase.transcription;
    form.english = phrase.english;
    form.level = phrase.level;
    form.category = phrase.category;
    // At most form_examples of the phrase's examples are copied into the form.
    for (std::size_t i = 0; i < std::min(form_examples, phrase.examples.size()); ++i)
        form.examples[i] = phrase.examples[i];
    // A respelling that is not the program's was written by the learner, and stays.
    form.transcription_written = phrase.transcription != trim(respell(phrase.spanish));
    open_form(app, std::move(form));
}

void spanish_changed(PhraseForm& form) {
    if (!form.transcription_written)
        form.transcription = std::string(trim(respell(form.spanish)));
}

bool submit_phrase_form(DraveloApp& app) {
    if (!app.phrase_form)
        return false;
    PhraseForm& form = *app.phrase_form;
    // tried records that a submit was attempted, whether or not it succeeds.
    form.tried = true;
    if (const FormProblems problems = check_phrase_form(app, form); problems.any()) {
        form.focus_field = problems.first_field();
        return false;
    }
    Expression phrase = phrase_of(form);
    if (!form.editing)
        add_own_phrases(app, {std::move(phrase)});
    else if (const std::optional<std::size_t> position = catalog_position(app, *form.editing))
        change_own_phrase(app, *position, std::move(phrase));
    app.phrase_form.reset();
    return true;
}

void cancel_phrase_form(DraveloApp& app) {
    app.phrase_form.reset();
}

} // namespace dravelo
