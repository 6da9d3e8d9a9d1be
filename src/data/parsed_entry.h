// A catalog entry as its document writes it, before the lenient conversion.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dravelo {

struct ParsedEntry {
    std::string spanish, transcription, english, level, category;
    std::vector<std::vector<std::string>> examples;

    friend bool operator==(const ParsedEntry&, const ParsedEntry&) = default;
};

// The names of an entry's fields, in the order of an entry written as six values:
// five texts, then the examples.
inline constexpr std::string_view entry_field_names[] = {"spanish", "transcription", "english",
                                                         "level",   "category",      "examples"};
inline constexpr std::size_t examples_field = 5;
static_assert(entry_field_names[examples_field] == "examples");

// The text named by `entry_field_names[field]`, for a field before the examples.
inline std::string& entry_text(ParsedEntry& entry, std::size_t field) {
    std::string* const texts[] = {&entry.spanish, &entry.transcription, &entry.english,
                                  &entry.level, &entry.category};
    return *texts[field];
}

} // namespace dravelo
