// The practice screens' texts in both languages.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "labels/ui_language.h"
#include "practice/practice_record.h"

namespace dravelo {

struct PracticeLabels {
    std::string_view practice_button; // side panel; the number waiting follows it
    std::string_view new_per_day;     // side panel, above its slider
    std::string_view title;
    std::string_view due, fresh, done;                       // today's counts
    std::string_view spanish_to_english, english_to_spanish; // the direction switch
    std::string_view exit_button;
    std::string_view show_answer;
    std::string_view again, hard, good, easy;
    std::string_view soon; // when a card graded Again comes back
    std::string_view all_done;
    std::string_view next_due;          // followed by when
    std::string_view nothing_scheduled; // no card of the selection is waiting at all
    std::string_view forecast_heading;
    std::string_view retention_heading;
    std::string_view no_reviews_yet;
    std::string_view empty_selection;
    std::string_view keys_hint_front, keys_hint_back, keys_hint_done;
};

PracticeLabels practice_labels_for(UILanguage language);

// "Practice · 12".
std::string practice_button_text(UILanguage language, int waiting);

// "Due 12 · New 5 · Done 7".
std::string practice_counts_text(UILanguage language, int due, int fresh, int done);

// "Good · 3 d"; Again, which comes back in this sitting, reads "Again · soon".
std::string grade_button_text(UILanguage language, Grade grade, int interval_days);

// "Next card due tomorrow" / "in 5 days" / "on 2027-03-01".
std::string next_due_text(UILanguage language, Day next_due, Day today);

// "87 % remembered · 46 reviews".
std::string retention_text(UILanguage language, double share, int reviews);

// What was done before any review on a later day: "12 new cards learned today", or
// when none was today, "30 cards learned, none reviewed yet"; none when nothing was.
std::optional<std::string> learned_text(UILanguage language, int learned_today, int learned);

// Why practice started afresh, for a practice file that could not be loaded, and where
// that file is kept: under `set_aside_as` once saved, none until then.
std::string unloadable_practice_text(UILanguage language, std::string_view file_name,
                                     const std::optional<std::string>& set_aside_as);

} // namespace dravelo
