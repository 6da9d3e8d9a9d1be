// The practice texts made from numbers, in both languages.
#include <gtest/gtest.h>

#include "labels/practice_labels.h"

namespace dravelo {
namespace {

constexpr UILanguage english = UILanguage::English;
constexpr UILanguage spanish = UILanguage::Spanish;

// A nonzero today picks the "learned today" wording with today's count alone, so 12 of 30 shows
// only 12; with today at zero the total is shown, singular or with "none reviewed"; both zero give
// no text at all.
TEST(PracticeLabels, WhatWasLearnedBeforeAnyReview) {
    struct Case {
        UILanguage language;
        int today, learned;
        std::optional<std::string> text;
    } cases[] = {
        {english, 1, 1, "1 new card learned today"},
        {english, 12, 30, "12 new cards learned today"},
        {english, 0, 1, "1 card learned, not reviewed yet"},
        {english, 0, 30, "30 cards learned, none reviewed yet"},
        {english, 0, 0, std::nullopt},
        {spanish, 1, 1, "1 tarjeta nueva aprendida hoy"},
        {spanish, 12, 30, "12 tarjetas nuevas aprendidas hoy"},
        {spanish, 0, 1, "1 tarjeta aprendida, aún sin repasar"},
        {spanish, 0, 30, "30 tarjetas aprendidas, ninguna repasada aún"},
        {spanish, 0, 0, std::nullopt},
    };
    // The streamed numbers name the failing case, since the languages alone repeat.
    for (const Case& c : cases)
        EXPECT_EQ(learned_text(c.language, c.today, c.learned), c.text)
            << c.today << " " << c.learned;
}

// Again shows no day count whatever number it is given; other grades print their number plainly,
// so 36'500 comes out without grouping.
TEST(PracticeLabels, AgainPromisesNoTimeOnlyThatTheCardComesBack) {
    EXPECT_EQ(grade_button_text(english, Grade::again, 0), "Again · soon");
    EXPECT_EQ(grade_button_text(spanish, Grade::again, 0), "Otra vez · pronto");
    EXPECT_EQ(grade_button_text(english, Grade::hard, 1), "Hard · 1 d");
    EXPECT_EQ(grade_button_text(spanish, Grade::easy, 36'500), "Fácil · 36500 d");
}

} // namespace
} // namespace dravelo
