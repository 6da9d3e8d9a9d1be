// A catalog entry as its document writes it, before the lenient conversion.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dravelo {

struct ParsedEntry {
    std::string spanish, transcription, english, level, category;
    std::vector<std::vector<std::string>> examples;

    friend bool operator==(const ParsedEntry&, const ParsedEntry&) = default;
};

// The names of an entry's fields, in the order of an entry written as six values.
inline constexpr std::string_view entry_field_names[] = {"spanish", "transcription", "english",
                                                         "level",   "category",      "examples"};

} // namespace dravelo
