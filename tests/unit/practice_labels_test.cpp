// The practice texts made from numbers, in both languages.
#include <gtest/gtest.h>

#include "labels/practice_labels.h"

namespace dravelo {
namespace {

constexpr UILanguage english = UILanguage::English;
constexpr UILanguage spanish = UILanguage::Spanish;

TEST(PracticeLabels, AgainPromisesNoTimeOnlyThatTheCardComesBack) {
    EXPECT_EQ(grade_button_text(english, Grade::again, 0), "Again · soon");
    EXPECT_EQ(grade_button_text(spanish, Grade::again, 0), "Otra vez · pronto");
    EXPECT_EQ(grade_button_text(english, Grade::hard, 1), "Hard · 1 d");
    EXPECT_EQ(grade_button_text(spanish, Grade::easy, 36'500), "Fácil · 36500 d");
}

} // namespace
} // namespace dravelo
