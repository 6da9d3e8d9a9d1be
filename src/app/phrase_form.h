// The form in the central area that adds a phrase of the learner's or changes one.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "data/expression.h"

namespace dravelo {

struct DraveloApp;

enum class FieldProblem { none, required, taken, too_long, control_character, half_example };

inline constexpr std::size_t form_examples = 2;

struct PhraseForm {
    // The Spanish text of the learner's phrase being changed, which finds it whatever
    // moved in the catalog meanwhile; none for a new phrase.
    std::optional<std::string> editing;
    std::string spanish;
    std::string transcription;
    std::string english;
    Level level = Level::A1;
    std::string category;
    std::array<Example, form_examples> examples;
    // The respelling follows the Spanish text until the learner writes one of their own.
    bool transcription_written = false;
    // Save was pressed: the fields show their problems from then on.
    bool tried = false;
    // The field to take the keyboard in the next frame: the first one, or the first
    // with a problem after a refused save.
    std::optional<int> focus_field;
};

// Each field's problem, in the order of the form.
struct FormProblems {
    FieldProblem spanish = FieldProblem::none;
    FieldProblem transcription = FieldProblem::none;
    FieldProblem english = FieldProblem::none;
    FieldProblem category = FieldProblem::none;
    std::array<FieldProblem, form_examples> example_spanish{};
    std::array<FieldProblem, form_examples> example_english{};

    bool any() const;
    // The first text field with a problem, numbered as `PhraseForm::focus_field` is.
    std::optional<int> first_field() const;
};

// The text fields in the form's order, as `focus_field` numbers them.
enum FormField : int {
    spanish_field,
    transcription_field,
    english_field,
    first_example_field, // each example's Spanish, then its English
};

FormProblems check_phrase_form(const DraveloApp& app, const PhraseForm& form);

// An empty form, or one holding the learner's phrase at `position`. Either closes the
// practice screen and leaves full-screen mode, as the form takes the central area.
void open_new_phrase_form(DraveloApp& app);
void open_phrase_form_for(DraveloApp& app, std::size_t position);

// The Spanish text changed: the respelling follows it unless the learner wrote one.
void spanish_changed(PhraseForm& form);

// Saves the phrase and closes the form when no field has a problem; otherwise marks
// the form tried, keeps it open and sends the keyboard to the first field at fault.
// True when saved.
bool submit_phrase_form(DraveloApp& app);
void cancel_phrase_form(DraveloApp& app);

} // namespace dravelo
