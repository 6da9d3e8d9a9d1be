// Two ways to study, kept in study.json beside settings.json; both off unless chosen.
#pragma once

namespace dravelo {

struct StudyOptions {
    // The browse card hides what the display switches hide, the examples' English
    // included, behind placeholders that Space or a click reveals.
    bool self_test = false;
    // A search without accents finds text with them: "cafe" finds "café".
    bool ignore_accents = false;

    bool operator==(const StudyOptions&) const = default;
};

} // namespace dravelo
